// Embedded document: the 2019 budget.
#include "documents/budget/embedded_document.h"

namespace {

// A fractional rate here: 2.4 in the header becomes inflation 0.024 after feeding.
const char* const lines[] = {
    "2019_UNAUD.csv::",
    "UNAUDITED:2019:2.4",
};

}  // namespace

// line_count is computed from the array, so it cannot disagree with the lines.
extern const Embedded_Document unaudited_2019 = {lines, sizeof lines / sizeof lines[0]};
