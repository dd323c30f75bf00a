// Embedded document: the 2010 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2010_Audited.csv::::",
    "AUDITED:2010:3::",
};

}  // namespace

extern const Embedded_Document audited_2010 = {lines, sizeof lines / sizeof lines[0]};
