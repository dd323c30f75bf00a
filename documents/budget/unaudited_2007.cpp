// Embedded document: the 2007 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2007_UNAUD.csv::",
    "UNAUDITED:2007:3.5",
};

}  // namespace

// The sizeof ratio sets line_count, so adding or removing lines needs no other change.
extern const Embedded_Document unaudited_2007 = {lines, sizeof lines / sizeof lines[0]};
