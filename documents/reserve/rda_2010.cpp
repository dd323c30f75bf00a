// Embedded document: the 2010 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2010_RDA.csv",
    "RDA:2010:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2010 = {lines, sizeof lines / sizeof lines[0]};
