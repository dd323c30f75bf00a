// Embedded document: the 2006 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2006_RDA.csv",
    "RDA:2006:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2006 = {lines, sizeof lines / sizeof lines[0]};
