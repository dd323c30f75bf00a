// Embedded document: the 2001 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2001_Audited.csv::::",
    "AUDITED:2001:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2001 = {lines, sizeof lines / sizeof lines[0]};
