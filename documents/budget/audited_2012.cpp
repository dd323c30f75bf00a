// Embedded document, generated data: the 2012 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Five fields split on colons alone, since labels such as "Office supplies/printing/postage" and
// "Pool/spa services" use slashes. Pool/spa gives 34820 + 5804 = 40624. Income tax fills only the
// fourth amount (747) in this file, while Landscape services fills only the third (203734).
const char* const lines[] = {
    "2012_Audited.csv::::",
    "AUDITED:2012:4::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:547457:100522:647979",
    "520.000.01:Clubhouse rental:2776::2776",
    "550.000.03:Interest  income::2470:2470",
    "540.000.10:Other income:16025::16025",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:72758::72758",
    "700.000.01:Insurance:26745::26745",
    "760.000.07:Legal and collection:5429::5429",
    "760.000.01:Audit and tax preparation:4283::4283",
    "640.000.03:Reserve study:1269:1328:2597",
    "860.000.03:Telephone:2032::2032",
    "640.000.07:Office supplies/printing/postage:14149::14149",
    "640.000.05:General and administrative:5541::5541",
    "780.000.01:Security/patrol services:43862::43862",
    "900.000.05:Provision for doubtful accounts:3300::3300",
    "720.000.08:Landscape services:203734::203734",
    "840.006.03:Pool/spa services:34820:5804:40624",
    "840.002.04:Janitorial services:7730::7730",
    "840.004.03:Pest Control:1365::1365",
    "840.001.05:General maintenance and repairs:9780::9780",
    "860.000.01:Electricity:28103::28103",
    "860.000.02:Gas:18456::18456",
    "860.000.05:Water:24322::24322",
    "860.000.04:Refuse:1362::1362",
    "840.001.13:Streets/drives::12600:12600",
    "920.000.07:Clubhouse::25941:25941",
    "880.000.01:Income tax::747:747",
};

}  // namespace

// extern is needed because namespace-scope const objects have internal linkage by default. sizeof
// keeps the count equal to the number of strings above.
extern const Embedded_Document audited_2012 = {lines, sizeof lines / sizeof lines[0]};
