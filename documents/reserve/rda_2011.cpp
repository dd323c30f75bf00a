// Embedded document: the 2011 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2011_RDA.csv",
    "RDA:2011:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2011 = {lines, sizeof lines / sizeof lines[0]};
