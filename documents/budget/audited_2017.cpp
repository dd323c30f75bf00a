// Embedded document, generated data: the 2017 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Labels may pack several items with slashes, e.g. Audit/tax preparation/reserve study, which
// splits as 3246 + 1469 = 4715. Investment Income gives 904 + 1692 = 2596. Furniture & equipment,
// Lighting and Recreation area leave the third field empty, so their fifth equals the fourth.
// Fields stay split on colons only.
const char* const lines[] = {
    "2017_Audited.csv::::",
    "AUDITED:2017:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:633958:116405:750363",
    "520.000.01:Clubhouse Rental:2917::2917",
    "550.000.03:Investment Income:904:1692:2596",
    "540.000.10:Other Income:16843::16843",
    "540.000.04:Recovery of Bad Debt:1525::1525",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:79842::79842",
    "700.000.01:Insurance:28432::28432",
    "760.000.07:Legal and collection:5706::5706",
    "760.000.08:Audit/tax preparation/reserve study:3246:1469:4715",
    "860.000.03:Telephone:2051::2051",
    "640.000.07:Office supplies/printing/postage:14871::14871",
    "640.000.05:General and administrative:5823::5823",
    "780.000.01:Security/patrol services:46020::46020",
    "720.000.08:Landscape services:201125:30207:231332",
    "840.006.03:Pool/spa services:40135:6689:46824",
    "840.002.04:Janitorial services:8746::8746",
    "840.004.03:Pest Control:1434::1434",
    "840.001.05:General maintenance and repairs:7593:2686:10279",
    "860.000.01:Electric:31118::31118",
    "860.000.02:Gas:19715::19715",
    "860.000.05:Water:24541::24541",
    "860.000.04:Refuse:1376::1376",
    "920.000.07:Furniture & equipment::11870:11870",
    "920.000.02:Lighting::8123:8123",
    "840.007.01:Recreation area::4634:4634",
    "880.000.01:Income tax:785::785",
};

}  // namespace

// The unnamed namespace keeps `lines` local, and extern exports this object. sizeof supplies the
// element count.
extern const Embedded_Document audited_2017 = {lines, sizeof lines / sizeof lines[0]};
