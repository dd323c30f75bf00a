// Embedded document: the 2008 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2008_Audited.csv::::",
    "AUDITED:2008:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:511516:103782:615298",
    "550.000.03:Interest:2857:5501:8358",
    "530.000.01:Late charges and lien fees:2904::2904",
    "540.000.09:Other charges to owners:7965::7965",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:74742::74742",
    "700.000.01:Insurance:28002::28002",
    "760.000.02:Legal and professional:8512::8512",
    "640.000.07:Print, postage, & supplies:11135::11135",
    "680.001.02:Newsletter:3481::3481",
    "880.000.01:Income tax:1615::1615",
    "780.000.01:Security:38611::38611",
    "840.006.05:Lifeguards:29137::29137",
    "900.000.04:Other:2239::2239",
    "720.000.08:Landscape maintenance:164260::164260",
    "840.001.11:Common areas:20454::20454",
    "860.000.06:Utilities:60910::60910",
    "920.000.10:Pool and spa:17027:19875:36902",
    "920.000.07:Clubhouse::8122:8122",
};

}  // namespace

extern const Embedded_Document audited_2008 = {lines, sizeof lines / sizeof lines[0]};
