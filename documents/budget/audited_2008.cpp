// Embedded document, generated data: the 2008 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Code, label and three amounts per row, where the last equals the first two added, empty as zero:
// Interest 2704 + 5063 = 7767. Rows like Income tax fill only the third amount.
const char* const lines[] = {
    "2008_Audited.csv::::",
    "AUDITED:2008:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:486834:89391:576225",
    "550.000.03:Interest:2704:5063:7767",
    "530.000.01:Late charges and lien fees:2724::2724",
    "540.000.09:Other charges to owners:6115::6115",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:66760::66760",
    "700.000.01:Insurance:25036::25036",
    "760.000.02:Legal and professional:8914::8914",
    "640.000.07:Print, postage, & supplies:13597::13597",
    "680.001.02:Newsletter:3538::3538",
    "880.000.01:Income tax:1205::1205",
    "780.000.01:Security:41461::41461",
    "840.006.05:Lifeguards:27738::27738",
    "900.000.04:Other:2582::2582",
    "720.000.08:Landscape maintenance:181916::181916",
    "840.001.11:Common areas:18356::18356",
    "860.000.06:Utilities:61877::61877",
    "920.000.10:Pool and spa:9553:11150:20703",
    "920.000.07:Clubhouse::23185:23185",
};

}  // namespace

// Pairs the private array with its compile-time element count. extern makes the object visible to
// other files.
extern const Embedded_Document audited_2008 = {lines, sizeof lines / sizeof lines[0]};
