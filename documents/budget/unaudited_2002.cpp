// Embedded document: the 2002 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Header line names the source; line two gives year 2002 and rate 3.5.
const char* const lines[] = {
    "2002_UNAUD.csv::",
    "UNAUDITED:2002:3.5",
};

}  // namespace

extern const Embedded_Document unaudited_2002 = {lines, sizeof lines / sizeof lines[0]};
