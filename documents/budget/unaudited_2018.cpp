// Embedded document: the 2018 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The 2018 header rate of 2 is stored by the feed as inflation 0.02.
const char* const lines[] = {
    "2018_UNAUD.csv::",
    "UNAUDITED:2018:2",
};

}  // namespace

// line_count tracks the array through sizeof; lines zero and one are the file name and header.
extern const Embedded_Document unaudited_2018 = {lines, sizeof lines / sizeof lines[0]};
