// Embedded document, generated data: the 2009 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// The fifth amount is always the third plus the fourth, e.g. Pool and spa 9983 + 11652 = 21635.
// The 500.000.00 and 600.000.00 rows have no amounts. Bad debt expense is a single-amount row with
// an empty fourth field.
const char* const lines[] = {
    "2009_Audited.csv::::",
    "AUDITED:2009:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:501330:92052:593382",
    "550.000.03:Interest:2477:4638:7115",
    "530.000.01:Late charges and lien fees:2764::2764",
    "540.000.09:Other charges to owners:6391::6391",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:66866::66866",
    "700.000.01:Insurance:25073::25073",
    "760.000.02:Legal and professional:9003::9003",
    "640.000.07:Print, postage, & supplies:13733::13733",
    "680.001.02:Newsletter:3616::3616",
    "880.000.01:Income taxes:1069::1069",
    "780.000.01:Security:41523::41523",
    "840.006.05:Lifeguards:28692::28692",
    "900.000.04:Other:2607::2607",
    "900.000.05:Bad debt expense:2630::2630",
    "720.000.08:Landscape maintenance:183473::183473",
    "840.001.11:Common areas:18540::18540",
    "860.000.06:Utilities:61970::61970",
    "920.000.10:Pool and spa:9983:11652:21635",
};

}  // namespace

// The sizeof ratio tracks the row count. extern gives the const object external linkage.
extern const Embedded_Document audited_2009 = {lines, sizeof lines / sizeof lines[0]};
