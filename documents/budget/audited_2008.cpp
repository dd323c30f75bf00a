// Embedded document: the 2008 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2008_Audited.csv::::",
    "AUDITED:2008:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2008 = {lines, sizeof lines / sizeof lines[0]};
