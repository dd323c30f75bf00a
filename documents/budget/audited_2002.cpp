// Embedded document: the 2002 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2002_Audited.csv::::",
    "AUDITED:2002:3.5::",
};

}  // namespace

extern const Embedded_Document audited_2002 = {lines, sizeof lines / sizeof lines[0]};
