// Embedded document: the 2012 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2012_Audited.csv::::",
    "AUDITED:2012:4::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:528437:124551:652988",
    "520.000.01:Clubhouse rental:2850::2850",
    "550.000.03:Interest  income::2470:2470",
    "540.000.10:Other income:16398::16398",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:94134::94134",
    "700.000.01:Insurance:27098::27098",
    "760.000.07:Legal and collection:6732::6732",
    "760.000.01:Audit and tax preparation:4383::4383",
    "640.000.03:Reserve study:1259:1386:2645",
    "860.000.03:Telephone:2030::2030",
    "640.000.07:Office supplies/printing/postage:8804::8804",
    "640.000.05:General and administrative:9152::9152",
    "780.000.01:Security/patrol services:39043::39043",
    "900.000.05:Provision for doubtful accounts:3285::3285",
    "720.000.08:Landscape services:209349::209349",
    "840.006.03:Pool/spa services:33257:5814:39071",
    "840.002.04:Janitorial services:8370::8370",
    "840.004.03:Pest Control:1383::1383",
    "840.001.05:General maintenance and repairs:14108::14108",
    "860.000.01:Electricity:28231::28231",
    "860.000.02:Gas:16795::16795",
    "860.000.05:Water:23505::23505",
    "860.000.04:Refuse:1376::1376",
    "840.001.13:Streets/drives::12600:12600",
    "920.000.07:Clubhouse::40495:40495",
    "880.000.01:Income tax::747:747",
};

}  // namespace

extern const Embedded_Document audited_2012 = {lines, sizeof lines / sizeof lines[0]};
