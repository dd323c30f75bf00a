// Embedded document: the 2016 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2016_RDA.csv",
    "RDA:2016:2::::",
};

}  // namespace

extern const Embedded_Document rda_2016 = {lines, sizeof lines / sizeof lines[0]};
