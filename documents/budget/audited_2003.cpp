// Embedded document: the 2003 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2003_Audited.csv::::",
    "AUDITED:2003:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:424044:91511:515555",
    "550.000.03:Interest:3641:7798:11439",
    "530.000.01:Late charges and lien fees:2676::2676",
    "540.000.09:Other charges to owners:4217::4217",
    "540.000.10:Other:20273::20273",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:53875::53875",
    "700.000.01:Insurance:29395::29395",
    "760.000.02:Legal and professional:6429::6429",
    "640.000.07:Print, postage, & supplies:10540::10540",
    "680.001.02:Newsletter:3147::3147",
    "880.000.01:Income taxes:2269::2269",
    "780.000.01:Security:32515::32515",
    "840.006.05:Lifeguards:25818::25818",
    "900.000.04:Other:3104::3104",
    "720.000.08:Landscape maintenance:136900::136900",
    "840.001.11:Common areas:19984:6353:26337",
    "860.000.06:Utilities:54142::54142",
    "920.000.10:Pool and spa:2883:4055:6938",
};

}  // namespace

extern const Embedded_Document audited_2003 = {lines, sizeof lines / sizeof lines[0]};
