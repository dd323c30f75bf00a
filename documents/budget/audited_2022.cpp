// Embedded document, generated data: the 2022 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// No row uses only the replacement fund this year. Six rows split across both funds, e.g.
// landscape 254818 + 38272 = 293090. The header rate 0 is required by the tests to differ from the
// inflation table's rate for 2022.
const char* const lines[] = {
    "2022_Audited.csv::::",
    "AUDITED:2022:0::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:756214:138853:895067",
    "520.000.01:Clubhouse rental:3066::3066",
    "550.000.03:Investment income:950:1778:2728",
    "540.000.10:Other income:17702::17702",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:97833::97833",
    "700.000.01:Insurance:33716::33716",
    "760.000.07:Legal and collection:5997::5997",
    "760.000.08:Audit/tax preparation/reserve study:3412:1544:4956",
    "860.000.03:Telephone/internet:2264::2264",
    "640.000.07:Office supplies/printing/postage:15629::15629",
    "640.000.05:General and administrative:6120::6120",
    "720.000.08:Landscape services:254818:38272:293090",
    "840.006.03:Pool/spa services:46260:7710:53970",
    "840.002.04:Janitorial services:9894::9894",
    "840.004.03:Pest control:1507::1507",
    "840.001.05:General maintenance and repairs:7980:2823:10803",
    "860.000.01:Electricity:38468::38468",
    "860.000.02:Gas:23517::23517",
    "860.000.05:Water:27056::27056",
    "860.000.04:Refuse:1521::1521",
    "920.000.02:Lighting:16833::16833",
    "840.007.02:Tot lot:1814::1814",
    "920.000.18:Tennis court:2144::2144",
    "840.001.11:Fences & walls:324::324",
    "880.000.01:Income tax:578::578",
};

}  // namespace

// The count follows the array through sizeof; the tests pin 29 lines, 25 amount rows and the exact
// text of the Lighting, Tot lot, Tennis court and Fences & walls rows.
extern const Embedded_Document audited_2022 = {lines, sizeof lines / sizeof lines[0]};
