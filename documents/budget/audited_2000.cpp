// Embedded document: the 2000 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2000_Audited.csv::::",
    "AUDITED:2000:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2000 = {lines, sizeof lines / sizeof lines[0]};
