// Embedded document: the 2013 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The header rate drops to 2 this year; the feed stores it as 0.02.
const char* const lines[] = {
    "2013_UNAUD.csv::",
    "UNAUDITED:2013:2",
};

}  // namespace

// Element count is taken from the array itself, so line_count always matches its size.
extern const Embedded_Document unaudited_2013 = {lines, sizeof lines / sizeof lines[0]};
