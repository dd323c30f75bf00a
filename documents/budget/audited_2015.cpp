// Embedded document: the 2015 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2015_Audited.csv::::",
    "AUDITED:2015:2::",
};

}  // namespace

extern const Embedded_Document audited_2015 = {lines, sizeof lines / sizeof lines[0]};
