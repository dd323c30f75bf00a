// Embedded document, generated data: the 2021 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// The Revenues and Expenses headings here end in a space, and the tests require it. Five rows use
// both funds, e.g. investment income 940 + 1761 = 2701. Signs, Lighting and Clubhouse use only the
// replacement fund. The header rate 3 is one the tests expect to differ from the inflation table.
const char* const lines[] = {
    "2021_Audited.csv::::",
    "AUDITED:2021:3::",
    "500.000.00:Revenues :::",
    "505.000.01:Member assessments:727128:133513:860641",
    "520.000.01:Clubhouse rental:3036::3036",
    "550.000.03:Investment income:940:1761:2701",
    "540.000.10:Other income:17527::17527",
    "600.000.00:Expenses :::",
    "760.000.04:Management fees:90121::90121",
    "700.000.01:Insurance:31254::31254",
    "760.000.07:Legal and collection:5938::5938",
    "760.000.08:Audit/tax preparation/reserve study:3378:1529:4907",
    "860.000.03:Telephone:2131::2131",
    "640.000.07:Office supplies/printing/postage:15474::15474",
    "640.000.05:General and administrative:6060::6060",
    "900.000.05:Provision for doubtful accounts:3775::3775",
    "720.000.08:Landscape services:268261::268261",
    "840.006.03:Pool/spa services:44964:7494:52458",
    "840.002.04:Janitorial services:9653::9653",
    "840.004.03:Pest control:1492::1492",
    "840.001.05:General maintenance and repairs:7901:2795:10696",
    "860.000.01:Electricity:35375::35375",
    "860.000.02:Gas:21775::21775",
    "860.000.05:Water:25478::25478",
    "860.000.04:Refuse:1431::1431",
    "840.001.10:Signs::1989:1989",
    "920.000.02:Lighting::16666:16666",
    "920.000.07:Clubhouse::13205:13205",
};

}  // namespace

// The count follows the array through sizeof; the audited tests expect 28 lines, 24 amount rows
// and 3 replacement-only rows for 2021.
extern const Embedded_Document audited_2021 = {lines, sizeof lines / sizeof lines[0]};
