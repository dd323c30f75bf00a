// Embedded document: the 2018 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2018_Audited.csv::::",
    "AUDITED:2018:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:687003:113763:800766",
    "520.000.01:Clubhouse Rental:2820::2820",
    "550.000.03:Investment Income:3430::3430",
    "540.000.10:Other Income:18640::18640",
    "540.000.04:Recovery of Bad Debt:1643::1643",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:87653::87653",
    "700.000.01:Insurance:39109::39109",
    "760.000.07:Legal and collection:4434::4434",
    "760.000.08:Audit/tax preparation/reserve study:3587:1386:4973",
    "860.000.03:Telephone:2052::2052",
    "640.000.07:Office supplies/printing/postage:8649::8649",
    "640.000.05:General and administrative:5277::5277",
    "780.000.01:Security/patrol services:46605::46605",
    "720.000.08:Landscape services:255700::255700",
    "840.006.03:Pool/spa services:41311:6882:48173",
    "840.002.04:Janitorial services:8950::8950",
    "840.004.03:Pest Control:1587::1587",
    "840.001.05:General maintenance and repairs:7894::7894",
    "860.000.01:Electric:34206::34206",
    "860.000.02:Gas:20680::20680",
    "860.000.05:Water:25904::25904",
    "860.000.04:Refuse:1329::1329",
    "840.001.10:Signs::2695:2695",
    "840.007.02:Tot lot::3075:3075",
    "840.001.11:Fences & Walls::12818:12818",
    "880.000.01:Income tax:915::915",
};

}  // namespace

extern const Embedded_Document audited_2018 = {lines, sizeof lines / sizeof lines[0]};
