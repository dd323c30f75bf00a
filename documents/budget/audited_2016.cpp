// Embedded document: the 2016 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2016_Audited.csv::::",
    "AUDITED:2016:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:632237:134735:766972",
    "520.000.01:Clubhouse rental:2899::2899",
    "550.000.03:Interest income:2946::2946",
    "540.000.10:Other Income:18588::18588",
    "540.000.04:Recovery of bad debt:1516::1516",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:85094::85094",
    "700.000.01:Insurance:33752::33752",
    "760.000.07:Legal and collection:5748::5748",
    "760.000.01:Audit and tax preparation:4652::4652",
    "640.000.03:Reserve study:1487:1442:2929",
    "860.000.03:Telephone:2016::2016",
    "640.000.07:Office supplies/printing/postage:8374::8374",
    "640.000.05:General and administrative:4901::4901",
    "780.000.01:Security/patrol services:44269::44269",
    "720.000.08:Landscape services:248903::248903",
    "840.006.03:Pool/spa services:35626:5118:40744",
    "840.002.04:Janitorial services:8499::8499",
    "840.004.03:Pest Control:1351::1351",
    "840.001.05:General maintenance and repairs:5890:2311:8201",
    "860.000.01:Electric:28384::28384",
    "860.000.02:Gas:19666::19666",
    "860.000.05:Water:25492::25492",
    "860.000.04:Refuse:1504::1504",
    "920.000.02:Lighting::17793:17793",
    "840.007.01:Recreation area::5451:5451",
    "840.001.12:Deck::7340:7340",
    "880.000.01:Income tax:698::698",
};

}  // namespace

extern const Embedded_Document audited_2016 = {lines, sizeof lines / sizeof lines[0]};
