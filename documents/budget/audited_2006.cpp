// Embedded document: the 2006 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2006_Audited.csv::::",
    "AUDITED:2006:3::",
};

}  // namespace

extern const Embedded_Document audited_2006 = {lines, sizeof lines / sizeof lines[0]};
