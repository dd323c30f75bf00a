// Embedded document: the 2009 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2009_RDA.csv",
    "RDA:2009:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2009 = {lines, sizeof lines / sizeof lines[0]};
