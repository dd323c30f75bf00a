// Embedded document: the 2017 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2017_Audited.csv::::",
    "AUDITED:2017:2::",
};

}  // namespace

extern const Embedded_Document audited_2017 = {lines, sizeof lines / sizeof lines[0]};
