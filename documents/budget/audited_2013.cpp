// Embedded document: the 2013 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2013_Audited.csv::::",
    "AUDITED:2013:2.7::",
};

}  // namespace

extern const Embedded_Document audited_2013 = {lines, sizeof lines / sizeof lines[0]};
