// Embedded document, generated data: the 1999 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Each string is one record of five colon-separated fields. Readers must split on colons only,
// because labels hold commas, parentheses and a trailing space. The source-name row and the
// AUDITED row with the year come first. After them, rows give a code, a label and three amounts.
// Amounts are empty on heading rows such as 500.000.00 and negative on the transfer row (-58777).
const char* const lines[] = {
    "1999_Audited.csv::::",
    "AUDITED:1999:3.5::",
    "500.000.00:Revenue:::",
    "505.000.01:Member assessments:442500::442500",
    "560.000.01:(less) transfer to reserves for major repairs and replacements :-58777::-58777",
    "550.000.03:Interest income:17090::17090",
    "540.000.10:Other:17863::17863",
    "600.000.00:Expenses:::",
    "860.000.04:Management:49984::49984",
    "700.000.01:Insurance Premiums:19587::19587",
    "760.000.02:Legal and accounting:8150::8150",
    "860.000.03:Telephone:1505::1505",
    "640.000.07:Printing, postage and supplies:12432::12432",
    "880.000.01:Income taxes:3534::3534",
    "780.000.01:Security service:33396::33396",
    "840.006.05:Lifeguard service:20462::20462",
    "640.000.04:Other:1496::1496",
    "720.000.01:Landscape, contract:121752::121752",
    "720.000.07:Landscape, other:22893::22893",
    "840.006.04:Pool, contract:10210::10210",
    "840.006.03:Pool, other:4037::4037",
    "840.002.04:Janitorial:9298::9298",
    "840.001.00:Repairs:22220::22220",
    "840.001.10:Other:6091::6091",
    "860.000.01:Electricity:19347::19347",
    "860.000.02:Gas:10741::10741",
    "860.000.05:Water:15489::15489",
};

}  // namespace

// The unnamed namespace keeps `lines` private to this file so other statement files can reuse the
// name. extern gives this const object the external linkage it otherwise lacks. The sizeof ratio
// recounts the rows whenever one is edited.
extern const Embedded_Document audited_1999 = {lines, sizeof lines / sizeof lines[0]};
