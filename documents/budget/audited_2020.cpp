// Embedded document, generated data: the 2020 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Rows after the first two read number:name:operating:replacement:total in whole dollars, with the
// two headings left empty. On each amount row operating plus replacement equals total, e.g. 43705
// + 7284 = 50989 for pool/spa. Painting and Lighting are paid only from the replacement fund this
// year.
const char* const lines[] = {
    "2020_Audited.csv::::",
    "AUDITED:2020:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:699161:128378:827539",
    "520.000.01:Clubhouse rental:3006::3006",
    "550.000.03:Investment income:2675::2675",
    "540.000.10:Other Income:17353::17353",
    "540.000.04:Recovery of Bad Debt:1740::1740",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:85620::85620",
    "700.000.01:Insurance:29886::29886",
    "760.000.07:Legal and collection:5879::5879",
    "760.000.08:Audit/tax preparation/reserve study:3344:1514:4858",
    "860.000.03:Telephone:2070::2070",
    "640.000.07:Office supplies/printing/postage:15321::15321",
    "640.000.05:General and administrative:6000::6000",
    "780.000.01:Security/patrol services:47902::47902",
    "720.000.08:Landscape services:253183::253183",
    "840.006.03:Pool/spa services:43705:7284:50989",
    "840.002.04:Janitorial services:9418::9418",
    "840.004.03:Pest Control:1478::1478",
    "840.001.05:General Maintenance & Repair:10590::10590",
    "860.000.01:Electricity:33550::33550",
    "860.000.02:Gas:20798::20798",
    "860.000.05:Water:24761::24761",
    "860.000.04:Refuse:1389::1389",
    "920.000.09:Painting::24300:24300",
    "920.000.02:Lighting::16501:16501",
    "880.000.01:Income tax:809::809",
};

}  // namespace

// line_count follows the array through sizeof, but the audited tests pin 29 lines, 25 amount rows
// and the two replacement-only numbers for 2020.
extern const Embedded_Document audited_2020 = {lines, sizeof lines / sizeof lines[0]};
