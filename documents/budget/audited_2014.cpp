// Embedded document, generated data: the 2014 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Colon-separated code, label and three amounts, with the last being the sum of the other two. For
// example, Reserve study gives 1384 + 1448 = 2832 and Landscape gives 187209 + 28117 = 215326.
// Roofs, Clubhouse and Recreation area leave the third amount empty, so their fifth equals the
// fourth. Swim team income is a single-amount revenue row.
const char* const lines[] = {
    "2014_Audited.csv::::",
    "AUDITED:2014:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:580542:106597:687139",
    "520.000.01:Clubhouse rental:2831::2831",
    "550.000.03:Interest Income::2520:2520",
    "540.000.10:Other income:16347::16347",
    "540.000.05:Swim team income:2380::2380",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:75858::75858",
    "700.000.01:Insurance:27515::27515",
    "760.000.07:Legal and collection:5539::5539",
    "760.000.01:Audit and tax preparation:4437::4437",
    "640.000.03:Reserve study:1384:1448:2832",
    "860.000.03:Telephone:2038::2038",
    "640.000.07:Office supplies/printing/postage:14433::14433",
    "640.000.05:General and administrative:5652::5652",
    "780.000.01:Security/patrol services:44828::44828",
    "900.000.05:Provision for doubtful accounts:3366::3366",
    "720.000.08:Landscape services:187209:28117:215326",
    "840.006.03:Pool/spa services:36856:6143:42999",
    "840.002.04:Janitorial services:8122::8122",
    "840.004.03:Pest Control:1392::1392",
    "840.001.05:General maintenance and repairs:7370:2607:9977",
    "860.000.01:Electric:29405::29405",
    "860.000.02:Gas:19033::19033",
    "860.000.05:Water:24395::24395",
    "860.000.04:Refuse:1366::1366",
    "920.000.14:Roofs::18700:18700",
    "920.000.07:Clubhouse::28328:28328",
    "840.007.01:Recreation area::4061:4061",
    "880.000.01:Income tax:762::762",
};

}  // namespace

// Pairs the array with its element count, derived from sizeof so it changes with the rows. extern
// exports the const object to other files.
extern const Embedded_Document audited_2014 = {lines, sizeof lines / sizeof lines[0]};
