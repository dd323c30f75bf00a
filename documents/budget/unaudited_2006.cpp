// Embedded document: the 2006 budget.
#include "documents/budget/embedded_document.h"

namespace {

// The 2006 header keeps rate 3; the year is read from the second field.
const char* const lines[] = {
    "2006_UNAUD.csv::",
    "UNAUDITED:2006:3",
};

}  // namespace

extern const Embedded_Document unaudited_2006 = {lines, sizeof lines / sizeof lines[0]};
