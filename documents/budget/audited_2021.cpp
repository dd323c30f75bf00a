// Embedded document: the 2021 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2021_Audited.csv::::",
    "AUDITED:2021:3::",
};

}  // namespace

extern const Embedded_Document audited_2021 = {lines, sizeof lines / sizeof lines[0]};
