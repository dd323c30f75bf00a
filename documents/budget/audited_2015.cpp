// Embedded document, generated data: the 2015 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Five fields per row, split on colons only. Labels like "Fences & Walls" and "Office
// supplies/printing/postage" contain other punctuation. Interest splits as 886 + 1659 = 2545.
// Lighting, Tot lot, Tennis court, Recreation area and Fences & Walls fill only the fourth amount
// (e.g. ::7963:7963). Heading rows 500.000.00 and 600.000.00 have no amounts.
const char* const lines[] = {
    "2015_Audited.csv::::",
    "AUDITED:2015:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:597828:109771:707599",
    "520.000.01:Clubhouse rental:2860::2860",
    "550.000.03:Interest Income:886:1659:2545",
    "540.000.10:Other Income:16511::16511",
    "540.000.04:Recovery of bad debt:1397::1397",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:76356::76356",
    "700.000.01:Insurance:27556::27556",
    "760.000.07:Legal and collection:5594::5594",
    "760.000.01:Audit and tax preparation:4517::4517",
    "640.000.03:Reserve Study:1445:1512:2957",
    "860.000.03:Telephone:2041::2041",
    "640.000.07:Office supplies/printing/postage:14577::14577",
    "640.000.05:General and administrative:5708::5708",
    "780.000.01:Security/patrol services:44896::44896",
    "900.000.05:Provision for doubtful accounts:3400::3400",
    "720.000.08:Landscape services:189746:28498:218244",
    "840.006.03:Pool/spa services:37918:6320:44238",
    "840.002.04:Janitorial services:8324::8324",
    "840.004.03:Pest Control:1406::1406",
    "840.001.05:General maintenance and repairs:7443:2633:10076",
    "860.000.01:Electric:29653::29653",
    "860.000.02:Gas:19061::19061",
    "860.000.05:Water:24432::24432",
    "860.000.04:Refuse:1368::1368",
    "920.000.02:Lighting::7963:7963",
    "840.007.02:Tot lot::3541:3541",
    "920.000.18:Tennis court::7894:7894",
    "840.007.01:Recreation area::4244:4244",
    "840.001.11:Fences & Walls::3012:3012",
    "880.000.01:Income tax:770::770",
};

}  // namespace

// extern is required for this const object to be reachable from other files. The row count divides
// the array size by one element's size.
extern const Embedded_Document audited_2015 = {lines, sizeof lines / sizeof lines[0]};
