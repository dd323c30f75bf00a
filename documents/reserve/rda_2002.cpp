// Embedded document: the 2002 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2002_RDA.csv",
    "RDA:2002:3.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2002 = {lines, sizeof lines / sizeof lines[0]};
