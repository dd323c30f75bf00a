// Embedded document: the 2015 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The header's last field, 2, is expected as document inflation 0.02.
const char* const lines[] = {
    "2015_UNAUD.csv::",
    "UNAUDITED:2015:2",
};

}  // namespace

// line_count is derived by sizeof, so it stays equal to the array length.
extern const Embedded_Document unaudited_2015 = {lines, sizeof lines / sizeof lines[0]};
