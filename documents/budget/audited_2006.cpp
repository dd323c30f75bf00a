// Embedded document, generated data: the 2006 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Amount fields may be empty at either position. Clubhouse remodel leaves the third blank, so the
// fifth equals the fourth alone (::22728:22728). Interest splits as 3222 + 6032 = 9254, and
// heading rows leave all three amounts empty.
const char* const lines[] = {
    "2006_Audited.csv::::",
    "AUDITED:2006:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:459089:84296:543385",
    "550.000.03:Interest:3222:6032:9254",
    "530.000.01:Late charges and lien fees:2645::2645",
    "540.000.09:Other charges to owners:5600::5600",
    "540.000.10:Other:19152::19152",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:61895::61895",
    "700.000.01:Insurance:23518::23518",
    "760.000.02:Legal and professional:8738::8738",
    "640.000.07:Print, postage, & supplies:13329::13329",
    "680.001.02:Newsletter:3387::3387",
    "880.000.01:Income taxes:1531::1531",
    "780.000.01:Security:39199::39199",
    "840.006.05:Lifeguards:25925::25925",
    "900.000.04:Other:2531::2531",
    "900.000.03:Loss on sale of investment:4215::4215",
    "720.000.08:Landscape maintenance:166413::166413",
    "840.001.11:Common areas:17994::17994",
    "860.000.06:Utilities:58026::58026",
    "920.000.10:Pool and spa:8747:10211:18958",
    "920.000.07:Clubhouse remodel::22728:22728",
};

}  // namespace

// The unnamed namespace avoids clashes between the many files that each define `lines`. The count
// is computed by sizeof.
extern const Embedded_Document audited_2006 = {lines, sizeof lines / sizeof lines[0]};
