// Embedded document, generated data: the 2019 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Each row after the first two reads number:name:operating:replacement:total in whole dollars. The
// Revenues and Expenses headings leave all three amounts empty. On every amount row operating plus
// replacement equals total, e.g. 672271 + 123440 = 795711. The 505 row is named Homeowners
// Association Fees only in this year's statement.
const char* const lines[] = {
    "2019_Audited.csv::::",
    "AUDITED:2019:2.4::",
    "500.000.00:Revenues:::",
    "505.000.01:Homeowners Association Fees:672271:123440:795711",
    "520.000.01:Clubhouse Rental:2976::2976",
    "550.000.03:Investment Income:2648::2648",
    "540.000.10:Other Income:17181::17181",
    "540.000.04:Recovery of Bad Debt:1666::1666",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:84141::84141",
    "700.000.01:Insurance:29567::29567",
    "760.000.07:Legal and collection:5821::5821",
    "760.000.08:Audit/tax preparation/reserve study:3311:1499:4810",
    "860.000.03:Telephone:2067::2067",
    "640.000.07:Office supplies/printing/postage:15169::15169",
    "640.000.05:General and administrative:5940::5940",
    "780.000.01:Security/patrol services:47547::47547",
    "720.000.08:Landscape services:247115::247115",
    "840.006.03:Pool/spa services:42481:7080:49561",
    "840.002.04:Janitorial services:9188::9188",
    "840.004.03:Pest Control:1463::1463",
    "840.001.05:General Maintenance & Repair:10486::10486",
    "860.000.01:Electric:32911::32911",
    "860.000.02:Gas:20551::20551",
    "860.000.05:Water:24724::24724",
    "860.000.04:Refuse:1387::1387",
    "840.001.10:Signs::3056:3056",
    "840.007.02:Tot lot::4506:4506",
    "840.007.01:Recreation area::2727:2727",
    "840.001.11:Fences & Walls::7648:7648",
    "880.000.01:Income tax:801::801",
};

}  // namespace

// line_count follows the array through sizeof, but the audited tests pin 31 lines, 27 amount rows
// and 4 replacement-only rows for 2019, so they must change with it. The unnamed namespace keeps
// each year's lines array private to its own file.
extern const Embedded_Document audited_2019 = {lines, sizeof lines / sizeof lines[0]};
