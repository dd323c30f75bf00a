// Embedded document, generated data: the 2001 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// The fifth amount equals the third plus the fourth, with an empty field counting as zero: 396449
// + 72794 = 469243 for assessments. Rows such as Late charges leave the fourth empty and repeat
// the third in the fifth.
const char* const lines[] = {
    "2001_Audited.csv::::",
    "AUDITED:2001:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:396449:72794:469243",
    "550.000.03:Interest:4994:9349:14343",
    "530.000.01:Late charges and lien fees:2459::2459",
    "540.000.09:Other charges to owners:4494::4494",
    "540.000.10:Other:18222::18222",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:52887::52887",
    "700.000.01:Insurance:20771::20771",
    "760.000.02:Legal and professional:8314::8314",
    "640.000.07:Print, postage, & supplies:12682::12682",
    "680.001.02:Newsletter:3037::3037",
    "880.000.01:Income taxes:2782::2782",
    "780.000.01:Security:35186::35186",
    "840.006.05:Lifeguards:21893::21893",
    "900.000.04:Other:2408::2408",
    "720.000.08:Landscape maintenance:137482::137482",
    "840.001.11:Common areas:12412:4709:17121",
    "860.000.06:Utilities:51027::51027",
    "920.000.10:Pool and spa:7019:8194:15213",
};

}  // namespace

// Built from the private array and its element count, which sizeof derives, so adding a row needs
// no other change.
extern const Embedded_Document audited_2001 = {lines, sizeof lines / sizeof lines[0]};
