// Embedded document: the 2000 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Line two holds kind, year 2000 and rate 3.5; readers take the year from field 1.
const char* const lines[] = {
    "2000_UNAUD.csv::",
    "UNAUDITED:2000:3.5",
};

}  // namespace

extern const Embedded_Document unaudited_2000 = {lines, sizeof lines / sizeof lines[0]};
