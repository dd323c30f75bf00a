// Embedded document: the 2020 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2020_Audited.csv::::",
    "AUDITED:2020:3::",
};

}  // namespace

extern const Embedded_Document audited_2020 = {lines, sizeof lines / sizeof lines[0]};
