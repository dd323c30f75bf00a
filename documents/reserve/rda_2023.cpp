// Embedded document: the 2023 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2023_RDA.csv",
    "RDA:2023:2.5:::::",
};

}  // namespace

extern const Embedded_Document rda_2023 = {lines, sizeof lines / sizeof lines[0]};
