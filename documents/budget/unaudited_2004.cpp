// Embedded document: the 2004 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Second line states kind, year 2004 and rate 3, read by field position.
const char* const lines[] = {
    "2004_UNAUD.csv::",
    "UNAUDITED:2004:3",
};

}  // namespace

extern const Embedded_Document unaudited_2004 = {lines, sizeof lines / sizeof lines[0]};
