// Embedded document: the 2013 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2013_Audited.csv::::",
    "AUDITED:2013:2.7::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:574000:85103:659103",
    "520.000.01:Clubhouse rental:3014::3014",
    "550.000.03:Interest income::2479:2479",
    "540.000.10:Other income:15679::15679",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:96006::96006",
    "700.000.01:Insurance:26856::26856",
    "760.000.07:Legal and collection:7079::7079",
    "760.000.01:Audit and tax preparation:3901::3901",
    "640.000.03:Reserve study:1331:1226:2557",
    "860.000.03:Telephone:2051::2051",
    "640.000.07:Office supplies/printing/postage:9154::9154",
    "640.000.05:General and administrative:6518::6518",
    "780.000.01:Security/patrol services:33502::33502",
    "900.000.05:Provision for doubtful accounts:3467::3467",
    "720.000.08:Landscape services:179060:33953:213013",
    "840.006.03:Pool/spa services:32861:6297:39158",
    "840.002.04:Janitorial services:7228::7228",
    "840.004.03:Pest Control:1392::1392",
    "840.001.05:General maintenance and repairs:12499:4406:16905",
    "860.000.01:Electric:28137::28137",
    "860.000.02:Gas:16919::16919",
    "860.000.05:Water:24172::24172",
    "860.000.04:Refuse:1390::1390",
    "920.000.07:Clubhouse::15155:15155",
    "880.000.01:Income tax:726::726",
};

}  // namespace

extern const Embedded_Document audited_2013 = {lines, sizeof lines / sizeof lines[0]};
