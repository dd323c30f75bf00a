// Embedded document: the 2005 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2005_Audited.csv::::",
    "AUDITED:2005:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:461397:101948:563345",
    "550.000.03:Interest:9425::9425",
    "530.000.01:Late charges and lien fees:2029::2029",
    "540.000.09:Other charges to owners:4342::4342",
    "540.000.10:Other:21550::21550",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:66506::66506",
    "700.000.01:Insurance:30763::30763",
    "760.000.02:Legal and professional:7366::7366",
    "640.000.07:Print, postage, & supplies:11172::11172",
    "680.001.02:Newsletter:3479::3479",
    "880.000.01:Income taxes:1805::1805",
    "780.000.01:Security:35440::35440",
    "840.006.05:Lifeguards:26924::26924",
    "900.000.04:Other:2905::2905",
    "720.000.08:Landscape maintenance:145255::145255",
    "840.001.11:Common areas:20730::20730",
    "860.000.06:Utilities:57003::57003",
    "920.000.10:Pool and spa:7795:8983:16778",
    "920.000.07:Clubhouse remodel:146369:33255:179644",
};

}  // namespace

extern const Embedded_Document audited_2005 = {lines, sizeof lines / sizeof lines[0]};
