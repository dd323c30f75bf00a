// Embedded document: the 2011 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2011_Audited.csv::::",
    "AUDITED:2011:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:562482:82203:644685",
    "550.000.03:Interest income::3422:3422",
    "540.000.10:Other income:15239::15239",
    "540.000.05:Laundry income:615::615",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:90831::90831",
    "760.000.06:General manager payroll:31240::31240",
    "700.000.01:Insurance:29872::29872",
    "760.000.07:Legal and collection:6320::6320",
    "760.000.01:Accounting:4350::4350",
    "640.000.03:Reserve analysis:1197:1253:2450",
    "640.000.07:Printing and postage:10102::10102",
    "640.000.05:General and administrative:7860::7860",
    "780.000.01:Property Protection:38958::38958",
    "720.000.05:Landscape:203938::203938",
    "840.006.03:Pool maintenance:32265:6611:38876",
    "840.002.00:Custodial:8027::8027",
    "840.004.03:Pest Control:1380::1380",
    "840.001.05:General maintenance and repairs:16409::16409",
    "860.000.01:Electric:28076::28076",
    "860.000.02:Gas:16662::16662",
    "860.000.05:Water:22661::22661",
    "860.000.04:Refuse collection:1357::1357",
    "840.001.11:Fencing::4424:4424",
    "920.000.07:Clubhouse::17367:17367",
    "920.000.08:Trellis::9650:9650",
    "840.007.01:Recreation Areas::6448:6448",
    "880.000.01:Income tax:1111::1111",
};

}  // namespace

extern const Embedded_Document audited_2011 = {lines, sizeof lines / sizeof lines[0]};
