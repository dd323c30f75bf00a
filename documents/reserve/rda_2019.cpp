// Embedded document: the 2019 reserve study.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2019_RDA.csv",
    "RDA:2019:2.4:::::",
};

}  // namespace

extern const Embedded_Document rda_2019 = {lines, sizeof lines / sizeof lines[0]};
