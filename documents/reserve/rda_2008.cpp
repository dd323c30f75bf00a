// Embedded document: the 2008 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2008_RDA.csv",
    "RDA:2008:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2008 = {lines, sizeof lines / sizeof lines[0]};
