// Embedded document: the 2017 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2017_RDA.csv",
    "RDA:2017:2:::::",
};

}  // namespace

extern const Embedded_Document rda_2017 = {lines, sizeof lines / sizeof lines[0]};
