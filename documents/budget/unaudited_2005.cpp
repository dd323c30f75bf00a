// Embedded document: the 2005 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Line two gives year 2005 with rate 3, matching the 0.03 stored for that year.
const char* const lines[] = {
    "2005_UNAUD.csv::",
    "UNAUDITED:2005:3",
};

}  // namespace

extern const Embedded_Document unaudited_2005 = {lines, sizeof lines / sizeof lines[0]};
