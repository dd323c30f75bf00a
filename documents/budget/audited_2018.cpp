// Embedded document: the 2018 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2018_Audited.csv::::",
    "AUDITED:2018:2::",
};

}  // namespace

extern const Embedded_Document audited_2018 = {lines, sizeof lines / sizeof lines[0]};
