// Embedded document: the 2004 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2004_Audited.csv::::",
    "AUDITED:2004:3::",
};

}  // namespace

extern const Embedded_Document audited_2004 = {lines, sizeof lines / sizeof lines[0]};
