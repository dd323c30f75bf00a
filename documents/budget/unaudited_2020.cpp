// Embedded document: the 2020 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The header rate returns to 3, which the feed stores as inflation 0.03.
const char* const lines[] = {
    "2020_UNAUD.csv::",
    "UNAUDITED:2020:3",
};

}  // namespace

// The sizeof ratio sets line_count, so the lines alone decide the document's length.
extern const Embedded_Document unaudited_2020 = {lines, sizeof lines / sizeof lines[0]};
