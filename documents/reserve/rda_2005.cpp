// Embedded document: the 2005 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2005_RDA.csv",
    "RDA:2005:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2005 = {lines, sizeof lines / sizeof lines[0]};
