// Embedded document: the 2010 budget.
#include "documents/budget/embedded_document.h"

namespace {

// Header rate 3 here corresponds to inflation 0.03 on the stored year document.
const char* const lines[] = {
    "2010_UNAUD.csv::",
    "UNAUDITED:2010:3",
};

}  // namespace

// line_count follows the array through sizeof; the tests start reading records at index two.
extern const Embedded_Document unaudited_2010 = {lines, sizeof lines / sizeof lines[0]};
