// Embedded document: the audited name table.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "Audited_Names.csv",
    "Audited_Names:0",
};

}  // namespace

extern const Embedded_Document audited_names_csv = {lines, sizeof lines / sizeof lines[0]};
