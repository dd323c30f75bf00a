// Embedded document: the 2015 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2015_RDA.csv",
    "RDA:2015:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2015 = {lines, sizeof lines / sizeof lines[0]};
