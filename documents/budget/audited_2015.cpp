// Embedded document: the 2015 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2015_Audited.csv::::",
    "AUDITED:2015:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:641011:90751:731762",
    "520.000.01:Clubhouse rental:2977::2977",
    "550.000.03:Interest Income:1083:1888:2971",
    "540.000.10:Other Income:18741::18741",
    "540.000.04:Recovery of bad debt:1240::1240",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:84208::84208",
    "700.000.01:Insurance:29407::29407",
    "760.000.07:Legal and collection:6470::6470",
    "760.000.01:Audit and tax preparation:4571::4571",
    "640.000.03:Reserve Study:1537:1533:3070",
    "860.000.03:Telephone:2032::2032",
    "640.000.07:Office supplies/printing/postage:9647::9647",
    "640.000.05:General and administrative:4833::4833",
    "780.000.01:Security/patrol services:39304::39304",
    "900.000.05:Provision for doubtful accounts:3267::3267",
    "720.000.08:Landscape services:212881:31973:244854",
    "840.006.03:Pool/spa services:32921:6668:39589",
    "840.002.04:Janitorial services:8367::8367",
    "840.004.03:Pest Control:1358::1358",
    "840.001.05:General maintenance and repairs:8748:3095:11843",
    "860.000.01:Electric:27954::27954",
    "860.000.02:Gas:17131::17131",
    "860.000.05:Water:25566::25566",
    "860.000.04:Refuse:1450::1450",
    "920.000.02:Lighting::6282:6282",
    "840.007.02:Tot lot::3541:3541",
    "920.000.18:Tennis court::7894:7894",
    "840.007.01:Recreation area::4591:4591",
    "840.001.11:Fences & Walls::3012:3012",
    "880.000.01:Income tax:662::662",
};

}  // namespace

extern const Embedded_Document audited_2015 = {lines, sizeof lines / sizeof lines[0]};
