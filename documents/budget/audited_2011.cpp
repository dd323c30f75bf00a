// Embedded document: the 2011 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2011_Audited.csv::::",
    "AUDITED:2011:2::",
};

}  // namespace

extern const Embedded_Document audited_2011 = {lines, sizeof lines / sizeof lines[0]};
