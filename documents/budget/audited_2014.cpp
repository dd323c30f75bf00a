// Embedded document: the 2014 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2014_Audited.csv::::",
    "AUDITED:2014:2::",
};

}  // namespace

extern const Embedded_Document audited_2014 = {lines, sizeof lines / sizeof lines[0]};
