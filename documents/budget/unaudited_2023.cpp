// Embedded document: the 2023 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2023_UNAUD.csv::",
    "UNAUDITED:2023:2.5",
};

}  // namespace

// The element count is taken by sizeof, so line_count matches whatever lines are listed.
extern const Embedded_Document unaudited_2023 = {lines, sizeof lines / sizeof lines[0]};
