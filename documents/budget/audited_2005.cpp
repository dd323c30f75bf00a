// Embedded document: the 2005 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2005_Audited.csv::::",
    "AUDITED:2005:3::",
};

}  // namespace

extern const Embedded_Document audited_2005 = {lines, sizeof lines / sizeof lines[0]};
