// Embedded document: the 1999 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "1999_Audited.csv::::",
    "AUDITED:1999:3.5::",
};

}  // namespace

extern const Embedded_Document audited_1999 = {lines, sizeof lines / sizeof lines[0]};
