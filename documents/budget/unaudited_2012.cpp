// Embedded document: the 2012 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2012_UNAUD.csv::",
    "UNAUDITED:2012:3",
};

}  // namespace

// line_count comes from sizeof, so edits to the array keep the count right.
extern const Embedded_Document unaudited_2012 = {lines, sizeof lines / sizeof lines[0]};
