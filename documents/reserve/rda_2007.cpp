// Embedded document: the 2007 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2007_RDA.csv",
    "RDA:2007:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2007 = {lines, sizeof lines / sizeof lines[0]};
