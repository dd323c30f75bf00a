// Embedded document: the 2009 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2009_UNAUD.csv::",
    "UNAUDITED:2009:3.5",
};

}  // namespace

// The element count is computed from the array, so line_count cannot drift from lines.
extern const Embedded_Document unaudited_2009 = {lines, sizeof lines / sizeof lines[0]};
