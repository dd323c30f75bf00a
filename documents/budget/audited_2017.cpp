// Embedded document: the 2017 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2017_Audited.csv::::",
    "AUDITED:2017:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:668295:109179:777474",
    "520.000.01:Clubhouse Rental:2859::2859",
    "550.000.03:Investment Income:1033:1934:2967",
    "540.000.10:Other Income:18680::18680",
    "540.000.04:Recovery of Bad Debt:1575::1575",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:85693::85693",
    "700.000.01:Insurance:37459::37459",
    "760.000.07:Legal and collection:5832::5832",
    "760.000.08:Audit/tax preparation/reserve study:3406:1356:4762",
    "860.000.03:Telephone:2010::2010",
    "640.000.07:Office supplies/printing/postage:8356::8356",
    "640.000.05:General and administrative:5144::5144",
    "780.000.01:Security/patrol services:45504::45504",
    "720.000.08:Landscape services:217526:36690:254216",
    "840.006.03:Pool/spa services:40240:6790:47030",
    "840.002.04:Janitorial services:8757::8757",
    "840.004.03:Pest Control:1516::1516",
    "840.001.05:General maintenance and repairs:5712:2425:8137",
    "860.000.01:Electric:30740::30740",
    "860.000.02:Gas:19924::19924",
    "860.000.05:Water:25574::25574",
    "860.000.04:Refuse:1309::1309",
    "920.000.07:Furniture & equipment::11870:11870",
    "920.000.02:Lighting::4654:4654",
    "840.007.01:Recreation area::6262:6262",
    "880.000.01:Income tax:890::890",
};

}  // namespace

extern const Embedded_Document audited_2017 = {lines, sizeof lines / sizeof lines[0]};
