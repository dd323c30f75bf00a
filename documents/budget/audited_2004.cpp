// Embedded document: the 2004 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2004_Audited.csv::::",
    "AUDITED:2004:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:474229:72228:546457",
    "550.000.03:Interest:3354:7020:10374",
    "530.000.01:Late charges and lien fees:1859::1859",
    "540.000.09:Other charges to owners:4276::4276",
    "540.000.10:Other:20892::20892",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:62962::62962",
    "700.000.01:Insurance:29941::29941",
    "760.000.02:Legal and professional:6836::6836",
    "640.000.07:Print, postage, & supplies:11023::11023",
    "680.001.02:Newsletter:3294::3294",
    "880.000.01:Income taxes:2012::2012",
    "780.000.01:Security:33871::33871",
    "840.006.05:Lifeguards:26143::26143",
    "900.000.04:Other:3572::3572",
    "720.000.08:Landscape maintenance:140907::140907",
    "840.001.11:Common areas:20802::20802",
    "860.000.06:Utilities:55648::55648",
    "920.000.10:Pool and spa:14100:15633:29733",
};

}  // namespace

extern const Embedded_Document audited_2004 = {lines, sizeof lines / sizeof lines[0]};
