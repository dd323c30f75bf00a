// Embedded document: the 2011 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The header's rate of 3 is expected back from the feed as inflation 0.03.
const char* const lines[] = {
    "2011_UNAUD.csv::",
    "UNAUDITED:2011:3",
};

}  // namespace

// sizeof lines over sizeof one element gives line_count without a hand-kept number.
extern const Embedded_Document unaudited_2011 = {lines, sizeof lines / sizeof lines[0]};
