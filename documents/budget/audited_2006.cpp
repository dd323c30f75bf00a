// Embedded document: the 2006 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2006_Audited.csv::::",
    "AUDITED:2006:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:507501:75375:582876",
    "550.000.03:Interest:3069:5800:8869",
    "530.000.01:Late charges and lien fees:2583::2583",
    "540.000.09:Other charges to owners:5996::5996",
    "540.000.10:Other:21295::21295",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:69129::69129",
    "700.000.01:Insurance:31089::31089",
    "760.000.02:Legal and professional:7974::7974",
    "640.000.07:Print, postage, & supplies:11682::11682",
    "680.001.02:Newsletter:3674::3674",
    "880.000.01:Income taxes:1658::1658",
    "780.000.01:Security:35798::35798",
    "840.006.05:Lifeguards:27234::27234",
    "900.000.04:Other:2909::2909",
    "900.000.03:Loss on sale of investment:4215::4215",
    "720.000.08:Landscape maintenance:151097::151097",
    "840.001.11:Common areas:22564::22564",
    "860.000.06:Utilities:58113::58113",
    "920.000.10:Pool and spa:3293:3805:7098",
    "920.000.07:Clubhouse remodel::22728:22728",
};

}  // namespace

extern const Embedded_Document audited_2006 = {lines, sizeof lines / sizeof lines[0]};
