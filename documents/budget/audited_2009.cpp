// Embedded document: the 2009 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2009_Audited.csv::::",
    "AUDITED:2009:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2009 = {lines, sizeof lines / sizeof lines[0]};
