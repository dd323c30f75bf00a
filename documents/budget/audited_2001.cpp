// Embedded document: the 2001 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2001_Audited.csv::::",
    "AUDITED:2001:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:412539:69666:482205",
    "550.000.03:Interest:5168:9357:14525",
    "530.000.01:Late charges and lien fees:3120::3120",
    "540.000.09:Other charges to owners:4870::4870",
    "540.000.10:Other:25446::25446",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:52887::52887",
    "700.000.01:Insurance:23293::23293",
    "760.000.02:Legal and professional:6364::6364",
    "640.000.07:Print, postage, & supplies:11750::11750",
    "680.001.02:Newsletter:2960::2960",
    "880.000.01:Income taxes:2830::2830",
    "780.000.01:Security:30305::30305",
    "840.006.05:Lifeguards:21990::21990",
    "900.000.04:Other:1840::1840",
    "720.000.08:Landscape maintenance:159300::159300",
    "840.001.11:Common areas:13165:4994:18159",
    "860.000.06:Utilities:50283::50283",
    "920.000.10:Pool and spa:13372:16029:29401",
};

}  // namespace

extern const Embedded_Document audited_2001 = {lines, sizeof lines / sizeof lines[0]};
