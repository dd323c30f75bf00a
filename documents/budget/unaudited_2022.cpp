// Embedded document: the 2022 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The header rate 2.5 is read as inflation 0.025 for the stored 2022 document.
const char* const lines[] = {
    "2022_UNAUD.csv::",
    "UNAUDITED:2022:2.5",
};

}  // namespace

// line_count comes from sizeof; records are read from index two onward.
extern const Embedded_Document unaudited_2022 = {lines, sizeof lines / sizeof lines[0]};
