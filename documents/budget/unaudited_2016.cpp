// Embedded document: the 2016 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Header rate 2 for 2016 is read by the feed as inflation 0.02.
const char* const lines[] = {
    "2016_UNAUD.csv::",
    "UNAUDITED:2016:2",
};

}  // namespace

// The count comes from sizeof, so no separate line total needs updating with edits.
extern const Embedded_Document unaudited_2016 = {lines, sizeof lines / sizeof lines[0]};
