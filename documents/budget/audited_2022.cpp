// Embedded document: the 2022 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2022_Audited.csv::::",
    "AUDITED:2022:0::",
};

}  // namespace

extern const Embedded_Document audited_2022 = {lines, sizeof lines / sizeof lines[0]};
