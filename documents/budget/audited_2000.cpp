// Embedded document, generated data: the 2000 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Five colon-separated fields per string, split on colons alone since labels carry commas and
// parentheses. In every amount row here the fourth field is empty and the fifth repeats the third,
// e.g. Management 51565::51565. The transfer row is signed (-60551), so amount parsing must accept
// a leading minus.
const char* const lines[] = {
    "2000_Audited.csv::::",
    "AUDITED:2000:3.5::",
    "500.000.00:Revenue:::",
    "505.000.01:Member assessments:455675::455675",
    "560.000.01:(less) transfer to reserves for major repairs and replacements :-60551::-60551",
    "550.000.03:Interest income:15656::15656",
    "540.000.10:Other:18042::18042",
    "600.000.00:Expenses:::",
    "860.000.04:Management:51565::51565",
    "700.000.01:Insurance Premiums:20229::20229",
    "760.000.02:Legal and accounting:8232::8232",
    "860.000.03:Telephone:1564::1564",
    "640.000.07:Printing, postage and supplies:12556::12556",
    "880.000.01:Income taxes:3136::3136",
    "780.000.01:Security service:34380::34380",
    "840.006.05:Lifeguard service:21166::21166",
    "640.000.04:Other:1511::1511",
    "720.000.01:Landscape, contract:124518::124518",
    "720.000.07:Landscape, other:23923::23923",
    "840.006.04:Pool, contract:10368::10368",
    "840.006.03:Pool, other:4219::4219",
    "840.002.04:Janitorial:9392::9392",
    "840.001.00:Repairs:15418::15418",
    "840.001.10:Other:6365::6365",
    "860.000.01:Electricity:19647::19647",
    "860.000.02:Gas:11141::11141",
    "860.000.05:Water:16302::16302",
};

}  // namespace

// extern is required because a namespace-scope const object has internal linkage by default. The
// element count comes from sizeof at compile time.
extern const Embedded_Document audited_2000 = {lines, sizeof lines / sizeof lines[0]};
