// Embedded document: the 2009 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2009_Audited.csv::::",
    "AUDITED:2009:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:498054:107069:605123",
    "550.000.03:Interest:2777:4406:7183",
    "530.000.01:Late charges and lien fees:2955::2955",
    "540.000.09:Other charges to owners:8189::8189",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:81191::81191",
    "700.000.01:Insurance:27294::27294",
    "760.000.02:Legal and professional:8936::8936",
    "640.000.07:Print, postage, & supplies:10160::10160",
    "680.001.02:Newsletter:3492::3492",
    "880.000.01:Income taxes:1413::1413",
    "780.000.01:Security:38117::38117",
    "840.006.05:Lifeguards:28477::28477",
    "900.000.04:Other:2268::2268",
    "900.000.05:Bad debt expense:2630::2630",
    "720.000.08:Landscape maintenance:181639::181639",
    "840.001.11:Common areas:19813::19813",
    "860.000.06:Utilities:61775::61775",
    "920.000.10:Pool and spa:11609:12351:23960",
};

}  // namespace

extern const Embedded_Document audited_2009 = {lines, sizeof lines / sizeof lines[0]};
