// Embedded document: the 2001 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2001_RDA.csv",
    "RDA:2001:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2001 = {lines, sizeof lines / sizeof lines[0]};
