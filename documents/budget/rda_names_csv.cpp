// Embedded document: the reserve-study name table.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "RDA_Names.csv",
    "RDA_Names:0",
};

}  // namespace

extern const Embedded_Document rda_names_csv = {lines, sizeof lines / sizeof lines[0]};
