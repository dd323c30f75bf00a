// Embedded document: the 2021 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2021_UNAUD.csv::",
    "UNAUDITED:2021:3.5",
};

}  // namespace

// line_count is derived from the array, so edits need no matching count change.
extern const Embedded_Document unaudited_2021 = {lines, sizeof lines / sizeof lines[0]};
