// Embedded document: the 2012 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2012_RDA.csv",
    "RDA:2012:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2012 = {lines, sizeof lines / sizeof lines[0]};
