// Embedded document, generated data: the 2018 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Each row holds a code, a label and three amounts, where the last is the first two added and
// empty counts as zero. Pool/spa gives 41311 + 6882 = 48173. General maintenance fills only the
// third amount here (10382), while Signs, Tot lot and Fences & Walls fill only the fourth.
const char* const lines[] = {
    "2018_Audited.csv::::",
    "AUDITED:2018:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:652833:119871:772704",
    "520.000.01:Clubhouse Rental:2946::2946",
    "550.000.03:Investment Income:2622::2622",
    "540.000.10:Other Income:17011::17011",
    "540.000.04:Recovery of Bad Debt:1594::1594",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:82203::82203",
    "700.000.01:Insurance:29079::29079",
    "760.000.07:Legal and collection:5763::5763",
    "760.000.08:Audit/tax preparation/reserve study:3278:1484:4762",
    "860.000.03:Telephone:2064::2064",
    "640.000.07:Office supplies/printing/postage:15019::15019",
    "640.000.05:General and administrative:5881::5881",
    "780.000.01:Security/patrol services:46916::46916",
    "720.000.08:Landscape services:239788::239788",
    "840.006.03:Pool/spa services:41311:6882:48173",
    "840.002.04:Janitorial services:8964::8964",
    "840.004.03:Pest Control:1448::1448",
    "840.001.05:General maintenance and repairs:10382::10382",
    "860.000.01:Electric:32095::32095",
    "860.000.02:Gas:20188::20188",
    "860.000.05:Water:24687::24687",
    "860.000.04:Refuse:1385::1385",
    "840.001.10:Signs::2925:2925",
    "840.007.02:Tot lot::4312:4312",
    "840.001.11:Fences & Walls::7572:7572",
    "880.000.01:Income tax:793::793",
};

}  // namespace

// extern is needed because a const object at namespace scope would otherwise have internal
// linkage. The count follows the array through sizeof.
extern const Embedded_Document audited_2018 = {lines, sizeof lines / sizeof lines[0]};
