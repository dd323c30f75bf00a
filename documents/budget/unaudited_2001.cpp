// Embedded document: the 2001 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Second line: UNAUDITED kind, year 2001, rate 3.5, the same rate as 2000.
const char* const lines[] = {
    "2001_UNAUD.csv::",
    "UNAUDITED:2001:3.5",
};

}  // namespace

extern const Embedded_Document unaudited_2001 = {lines, sizeof lines / sizeof lines[0]};
