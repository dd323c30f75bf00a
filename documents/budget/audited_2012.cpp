// Embedded document: the 2012 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2012_Audited.csv::::",
    "AUDITED:2012:4::",
};

}  // namespace

extern const Embedded_Document audited_2012 = {lines, sizeof lines / sizeof lines[0]};
