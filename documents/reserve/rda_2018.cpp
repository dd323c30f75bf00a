// Embedded document: the 2018 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2018_RDA.csv",
    "RDA:2018:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2018 = {lines, sizeof lines / sizeof lines[0]};
