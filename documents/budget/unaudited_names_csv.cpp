// Embedded document: the budget name table.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "Unudited_Names.csv",
    "Unaudited_Names:0",
};

}  // namespace

extern const Embedded_Document unaudited_names_csv = {lines, sizeof lines / sizeof lines[0]};
