// Embedded document: the 2020 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2020_RDA.csv",
    "RDA:2020:3:::::",
};

}  // namespace

extern const Embedded_Document rda_2020 = {lines, sizeof lines / sizeof lines[0]};
