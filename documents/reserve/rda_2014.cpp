// Embedded document: the 2014 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2014_RDA.csv",
    "RDA:2014:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2014 = {lines, sizeof lines / sizeof lines[0]};
