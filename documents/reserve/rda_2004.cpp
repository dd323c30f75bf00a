// Embedded document: the 2004 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2004_RDA.csv",
    "RDA:2004:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2004 = {lines, sizeof lines / sizeof lines[0]};
