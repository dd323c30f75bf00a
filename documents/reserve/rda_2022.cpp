// Embedded document: the 2022 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2022_RDA.csv",
    "RDA:2022:2.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2022 = {lines, sizeof lines / sizeof lines[0]};
