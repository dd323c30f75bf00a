// Embedded document, generated data: the 2013 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Each amount row's fifth field equals the third plus the fourth, empty counting as zero.
// Landscape services gives 182011 + 27337 = 209348, and General maintenance gives 7297 + 2581 =
// 9878. Clubhouse leaves the third empty (::27108:27108), and the heading rows leave all three
// amounts blank.
const char* const lines[] = {
    "2013_Audited.csv::::",
    "AUDITED:2013:2.7::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:563757:103515:667272",
    "520.000.01:Clubhouse rental:2803::2803",
    "550.000.03:Interest income::2495:2495",
    "540.000.10:Other income:16185::16185",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:74255::74255",
    "700.000.01:Insurance:27114::27114",
    "760.000.07:Legal and collection:5484::5484",
    "760.000.01:Audit and tax preparation:4359::4359",
    "640.000.03:Reserve study:1325:1387:2712",
    "860.000.03:Telephone:2035::2035",
    "640.000.07:Office supplies/printing/postage:14290::14290",
    "640.000.05:General and administrative:5596::5596",
    "780.000.01:Security/patrol services:44321::44321",
    "900.000.05:Provision for doubtful accounts:3333::3333",
    "720.000.08:Landscape services:182011:27337:209348",
    "840.006.03:Pool/spa services:35824:5971:41795",
    "840.002.04:Janitorial services:7924::7924",
    "840.004.03:Pest Control:1378::1378",
    "840.001.05:General maintenance and repairs:7297:2581:9878",
    "860.000.01:Electric:28733::28733",
    "860.000.02:Gas:18733::18733",
    "860.000.05:Water:24359::24359",
    "860.000.04:Refuse:1364::1364",
    "920.000.07:Clubhouse::27108:27108",
    "880.000.01:Income tax:754::754",
};

}  // namespace

// The unnamed namespace keeps this `lines` from clashing with the same name in every other
// statement file. The count is computed from sizeof.
extern const Embedded_Document audited_2013 = {lines, sizeof lines / sizeof lines[0]};
