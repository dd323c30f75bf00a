// Embedded document: the 2017 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2017_UNAUD.csv::",
    "UNAUDITED:2017:2",
};

}  // namespace

// sizeof over one element's size yields line_count for whatever lines the array holds.
extern const Embedded_Document unaudited_2017 = {lines, sizeof lines / sizeof lines[0]};
