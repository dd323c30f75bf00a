// Embedded document: the 2002 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2002_Audited.csv::::",
    "AUDITED:2002:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:416756:67615:484371",
    "550.000.03:Interest:4837:8052:12889",
    "530.000.01:Late charges and lien fees:2661::2661",
    "540.000.09:Other charges to owners:3280::3280",
    "540.000.10:Other:18836::18836",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:53127::53127",
    "700.000.01:Insurance:25968::25968",
    "760.000.02:Legal and professional:6288::6288",
    "640.000.07:Print, postage, & supplies:11722::11722",
    "680.001.02:Newsletter:3027::3027",
    "880.000.01:Income taxes:2673::2673",
    "780.000.01:Security:33847::33847",
    "840.006.05:Lifeguards:22613::22613",
    "900.000.04:Other:2409::2409",
    "720.000.08:Landscape maintenance:136702::136702",
    "840.001.11:Common areas:19533::19533",
    "860.000.06:Utilities:52055::52055",
    "920.000.10:Pool and spa:6494:7277:13771",
};

}  // namespace

extern const Embedded_Document audited_2002 = {lines, sizeof lines / sizeof lines[0]};
