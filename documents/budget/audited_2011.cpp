// Embedded document, generated data: the 2011 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Codes do not keep one label across files. Here 860.000.04 is Refuse collection, while the 1999
// file uses it for Management, so matching rows between years by code can pair unlike items. Pool
// maintenance splits 33846 + 5641 = 39487. Fencing, Clubhouse, Trellis and Recreation Areas fill
// only the fourth amount.
const char* const lines[] = {
    "2011_Audited.csv::::",
    "AUDITED:2011:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:531627:97616:629243",
    "550.000.03:Interest income::3422:3422",
    "540.000.10:Other income:15867::15867",
    "540.000.05:Laundry income:615::615",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:70875::70875",
    "760.000.06:General manager payroll:31240::31240",
    "700.000.01:Insurance:26227::26227",
    "760.000.07:Legal and collection:5376::5376",
    "760.000.01:Accounting:4207::4207",
    "640.000.03:Reserve analysis:1215:1272:2487",
    "640.000.07:Printing and postage:14009::14009",
    "640.000.05:General and administrative:5486::5486",
    "780.000.01:Property Protection:43152::43152",
    "720.000.05:Landscape:197120::197120",
    "840.006.03:Pool maintenance:33846:5641:39487",
    "840.002.00:Custodial:8027::8027",
    "840.004.03:Pest Control:1351::1351",
    "840.001.05:General maintenance and repairs:9683::9683",
    "860.000.01:Electric:27326::27326",
    "860.000.02:Gas:18077::18077",
    "860.000.05:Water:24251::24251",
    "860.000.04:Refuse collection:1357::1357",
    "840.001.11:Fencing::18912:18912",
    "920.000.07:Clubhouse::24824:24824",
    "920.000.08:Trellis::9650:9650",
    "840.007.01:Recreation Areas::6448:6448",
    "880.000.01:Income tax:842::842",
};

}  // namespace

// Built from the file-private array and its sizeof-derived count. extern lets other files refer to
// it.
extern const Embedded_Document audited_2011 = {lines, sizeof lines / sizeof lines[0]};
