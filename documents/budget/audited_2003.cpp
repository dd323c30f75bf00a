// Embedded document, generated data: the 2003 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Each row's last amount is the sum of the two before it, empty meaning zero: Pool and spa 7665 +
// 8948 = 16613. Heading rows 500.000.00 and 600.000.00 carry a code and a title with all three
// amounts blank.
const char* const lines[] = {
    "2003_Audited.csv::::",
    "AUDITED:2003:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:420408:77194:497602",
    "550.000.03:Interest:4191:7846:12037",
    "530.000.01:Late charges and lien fees:2532::2532",
    "540.000.09:Other charges to owners:4907::4907",
    "540.000.10:Other:18588::18588",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:55572::55572",
    "700.000.01:Insurance:21537::21537",
    "760.000.02:Legal and professional:8481::8481",
    "640.000.07:Print, postage, & supplies:12937::12937",
    "680.001.02:Newsletter:3172::3172",
    "880.000.01:Income taxes:2191::2191",
    "780.000.01:Security:36246::36246",
    "840.006.05:Lifeguards:23425::23425",
    "900.000.04:Other:2456::2456",
    "720.000.08:Landscape maintenance:146436::146436",
    "840.001.11:Common areas:12662:4803:17465",
    "860.000.06:Utilities:53001::53001",
    "920.000.10:Pool and spa:7665:8948:16613",
};

}  // namespace

// The row count follows the array automatically. extern overrides const's default internal
// linkage.
extern const Embedded_Document audited_2003 = {lines, sizeof lines / sizeof lines[0]};
