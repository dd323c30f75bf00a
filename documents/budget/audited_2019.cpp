// Embedded document: the 2019 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2019_Audited.csv::::",
    "AUDITED:2019:2.4::",
    "500.000.00:Revenues:::",
    "505.000.01:Homeowners Association Fees:672271:123440:795711",
    "520.000.01:Clubhouse Rental:2830::2830",
    "550.000.03:Investment Income:3589::3589",
    "540.000.10:Other Income:15362::15362",
    "540.000.04:Recovery of Bad Debt:1697::1697",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:88943::88943",
    "700.000.01:Insurance:40512::40512",
    "760.000.07:Legal and collection:4317::4317",
    "760.000.08:Audit/tax preparation/reserve study:3627:1522:5149",
    "860.000.03:Telephone:2061::2061",
    "640.000.07:Office supplies/printing/postage:8880::8880",
    "640.000.05:General and administrative:5407::5407",
    "780.000.01:Security/patrol services:47540::47540",
    "720.000.08:Landscape services:265539::265539",
    "840.006.03:Pool/spa services:42670:6525:49195",
    "840.002.04:Janitorial services:9077::9077",
    "840.004.03:Pest Control:1364::1364",
    "840.001.05:General Maintenance & Repair:7668::7668",
    "860.000.01:Electric:34156::34156",
    "860.000.02:Gas:23291::23291",
    "860.000.05:Water:26687::26687",
    "860.000.04:Refuse:1530::1530",
    "840.001.10:Signs::3317:3317",
    "840.007.02:Tot lot::6318:6318",
    "840.007.01:Recreation area::2727:2727",
    "840.001.11:Fences & Walls::4518:4518",
    "880.000.01:Income tax:747::747",
};

}  // namespace

extern const Embedded_Document audited_2019 = {lines, sizeof lines / sizeof lines[0]};
