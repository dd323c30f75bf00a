// Embedded document: the 2021 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2021_RDA.csv",
    "RDA:2021:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2021 = {lines, sizeof lines / sizeof lines[0]};
