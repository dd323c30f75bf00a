// Embedded document, generated data: the 2002 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Fields are code, label and three amounts, with the fifth equal to the third plus the fourth,
// e.g. Interest 4575 + 8564 = 13139. Common areas here fills only the third amount (17292::17292),
// unlike its split form in the 2001 file.
const char* const lines[] = {
    "2002_Audited.csv::::",
    "AUDITED:2002:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:408252:74962:483214",
    "550.000.03:Interest:4575:8564:13139",
    "530.000.01:Late charges and lien fees:2495::2495",
    "540.000.09:Other charges to owners:4696::4696",
    "540.000.10:Other:18404::18404",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:54028::54028",
    "700.000.01:Insurance:21078::21078",
    "760.000.02:Legal and professional:8397::8397",
    "640.000.07:Print, postage, & supplies:12809::12809",
    "680.001.02:Newsletter:3104::3104",
    "880.000.01:Income taxes:2469::2469",
    "780.000.01:Security:35589::35589",
    "840.006.05:Lifeguards:22646::22646",
    "900.000.04:Other:2432::2432",
    "720.000.08:Landscape maintenance:141408::141408",
    "840.001.11:Common areas:17292::17292",
    "860.000.06:Utilities:51826::51826",
    "920.000.10:Pool and spa:7336:8562:15898",
};

}  // namespace

// extern exports this const object. The count divides the array's byte size by one pointer's size.
extern const Embedded_Document audited_2002 = {lines, sizeof lines / sizeof lines[0]};
