// Embedded document: the inflation table.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "Inflation_Rate.csv",
    "Inflation:0",
};

}  // namespace

extern const Embedded_Document inflation_rate_csv = {lines, sizeof lines / sizeof lines[0]};
