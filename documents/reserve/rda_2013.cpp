// Embedded document: the 2013 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2013_RDA.csv",
    "RDA:2013:2.7:::::",
};

}  // namespace

extern const Embedded_Document rda_2013 = {lines, sizeof lines / sizeof lines[0]};
