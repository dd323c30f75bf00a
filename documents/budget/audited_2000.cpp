// Embedded document: the 2000 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2000_Audited.csv::::",
    "AUDITED:2000:3.5::",
    "500.000.00:Revenue:::",
    "505.000.01:Member assessments:447722::447722",
    "560.000.01:(less) transfer to reserves for major repairs and replacements :-60551::-60551",
    "550.000.03:Interest income:14950::14950",
    "540.000.10:Other:23790::23790",
    "600.000.00:Expenses:::",
    "860.000.04:Management:51493::51493",
    "700.000.01:Insurance Premiums:23209::23209",
    "760.000.02:Legal and accounting:8114::8114",
    "860.000.03:Telephone:1564::1564",
    "640.000.07:Printing, postage and supplies:11459::11459",
    "880.000.01:Income taxes:3162::3162",
    "780.000.01:Security service:32058::32058",
    "840.006.05:Lifeguard service:21497::21497",
    "640.000.04:Other:1476::1476",
    "720.000.01:Landscape, contract:124518::124518",
    "720.000.07:Landscape, other:24056::24056",
    "840.006.04:Pool, contract:9029::9029",
    "840.006.03:Pool, other:4728::4728",
    "840.002.04:Janitorial:9392::9392",
    "840.001.00:Repairs:15418::15418",
    "840.001.10:Other:6547::6547",
    "860.000.01:Electricity:18366::18366",
    "860.000.02:Gas:11141::11141",
    "860.000.05:Water:15637::15637",
};

}  // namespace

extern const Embedded_Document audited_2000 = {lines, sizeof lines / sizeof lines[0]};
