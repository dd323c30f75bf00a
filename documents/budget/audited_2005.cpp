// Embedded document, generated data: the 2005 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// The fifth field is the third plus the fourth: Clubhouse remodel 146369 + 33255 = 179644.
// Interest fills only the third amount here (10102::10102). The rows are not ordered by code, so
// lookups cannot rely on sorting.
const char* const lines[] = {
    "2005_Audited.csv::::",
    "AUDITED:2005:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:445815:81859:527674",
    "550.000.03:Interest:10102::10102",
    "530.000.01:Late charges and lien fees:2607::2607",
    "540.000.09:Other charges to owners:5359::5359",
    "540.000.10:Other:18962::18962",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:59653::59653",
    "700.000.01:Insurance:22816::22816",
    "760.000.02:Legal and professional:8651::8651",
    "640.000.07:Print, postage, & supplies:13197::13197",
    "680.001.02:Newsletter:3314::3314",
    "880.000.01:Income taxes:1725::1725",
    "780.000.01:Security:38152::38152",
    "840.006.05:Lifeguards:25063::25063",
    "900.000.04:Other:2506::2506",
    "720.000.08:Landscape maintenance:159315::159315",
    "840.001.11:Common areas:17816::17816",
    "860.000.06:Utilities:56246::56246",
    "920.000.10:Pool and spa:8371:9771:18142",
    "920.000.07:Clubhouse remodel:146369:33255:179644",
};

}  // namespace

// extern is needed for other files to reach this const object. sizeof keeps the count matched to
// the rows above.
extern const Embedded_Document audited_2005 = {lines, sizeof lines / sizeof lines[0]};
