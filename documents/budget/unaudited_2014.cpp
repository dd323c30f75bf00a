// Embedded document: the 2014 budget.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2014_UNAUD.csv::",
    "UNAUDITED:2014:2",
};

}  // namespace

// The sizeof ratio gives line_count; the record lines start at index two.
extern const Embedded_Document unaudited_2014 = {lines, sizeof lines / sizeof lines[0]};
