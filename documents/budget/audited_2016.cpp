// Embedded document: the 2016 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2016_Audited.csv::::",
    "AUDITED:2016:2::",
};

}  // namespace

extern const Embedded_Document audited_2016 = {lines, sizeof lines / sizeof lines[0]};
