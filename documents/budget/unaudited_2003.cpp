// Embedded document: the 2003 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Year 2003 sits in field 1; the rate here drops from 3.5 to 3.
const char* const lines[] = {
    "2003_UNAUD.csv::",
    "UNAUDITED:2003:3",
};

}  // namespace

extern const Embedded_Document unaudited_2003 = {lines, sizeof lines / sizeof lines[0]};
