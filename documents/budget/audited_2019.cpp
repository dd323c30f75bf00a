// Embedded document: the 2019 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2019_Audited.csv::::",
    "AUDITED:2019:2.4::",
};

}  // namespace

extern const Embedded_Document audited_2019 = {lines, sizeof lines / sizeof lines[0]};
