// Embedded document: the 2003 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2003_RDA.csv",
    "RDA:2003:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2003 = {lines, sizeof lines / sizeof lines[0]};
