// Embedded document: the 2008 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The last field of the header, 3.5, becomes the stored inflation of 0.035.
const char* const lines[] = {
    "2008_UNAUD.csv::",
    "UNAUDITED:2008:3.5",
};

}  // namespace

// line_count is the array's element count, derived by sizeof when the program is compiled.
extern const Embedded_Document unaudited_2008 = {lines, sizeof lines / sizeof lines[0]};
