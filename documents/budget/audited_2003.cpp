// Embedded document: the 2003 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2003_Audited.csv::::",
    "AUDITED:2003:3::",
};

}  // namespace

extern const Embedded_Document audited_2003 = {lines, sizeof lines / sizeof lines[0]};
