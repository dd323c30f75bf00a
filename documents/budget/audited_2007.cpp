// Embedded document: the 2007 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2007_Audited.csv::::",
    "AUDITED:2007:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2007 = {lines, sizeof lines / sizeof lines[0]};
