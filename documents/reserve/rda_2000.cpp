// Embedded document: the 2000 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2000_RDA.csv",
    "RDA:2000:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2000 = {lines, sizeof lines / sizeof lines[0]};
