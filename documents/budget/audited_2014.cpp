// Embedded document: the 2014 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2014_Audited.csv::::",
    "AUDITED:2014:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:581856:112419:694275",
    "520.000.01:Clubhouse rental:2979::2979",
    "550.000.03:Interest Income::2495:2495",
    "540.000.10:Other income:18410::18410",
    "540.000.05:Swim team income:2380::2380",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:85697::85697",
    "700.000.01:Insurance:27428::27428",
    "760.000.07:Legal and collection:6837::6837",
    "760.000.01:Audit and tax preparation:4577::4577",
    "640.000.03:Reserve study:1473:1566:3039",
    "860.000.03:Telephone:2067::2067",
    "640.000.07:Office supplies/printing/postage:9441::9441",
    "640.000.05:General and administrative:5571::5571",
    "780.000.01:Security/patrol services:38493::38493",
    "900.000.05:Provision for doubtful accounts:3384::3384",
    "720.000.08:Landscape services:220517:22523:243040",
    "840.006.03:Pool/spa services:35176:4455:39631",
    "840.002.04:Janitorial services:8242::8242",
    "840.004.03:Pest Control:1383::1383",
    "840.001.05:General maintenance and repairs:13725:4395:18120",
    "860.000.01:Electric:28278::28278",
    "860.000.02:Gas:17176::17176",
    "860.000.05:Water:25059::25059",
    "860.000.04:Refuse:1428::1428",
    "920.000.14:Roofs::18700:18700",
    "920.000.07:Clubhouse::46395:46395",
    "840.007.01:Recreation area::2260:2260",
    "880.000.01:Income tax:632::632",
};

}  // namespace

extern const Embedded_Document audited_2014 = {lines, sizeof lines / sizeof lines[0]};
