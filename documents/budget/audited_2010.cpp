// Embedded document: the 2010 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2010_Audited.csv::::",
    "AUDITED:2010:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:547281:91000:638281",
    "550.000.03:Interest::6518:6518",
    "530.000.01:Late charges and lien fees:3080::3080",
    "540.000.09:Other charges to owners:8140::8140",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:88013::88013",
    "700.000.01:Insurance:28363::28363",
    "760.000.02:Legal and professional:6452::6452",
    "640.000.07:Print, postage, & supplies:9598::9598",
    "880.000.01:Income tax:1259::1259",
    "780.000.01:Security:38176::38176",
    "840.006.05:Lifeguards:29421::29421",
    "900.000.04:Other:2178::2178",
    "900.000.05:Bad debt expense:2679::2679",
    "720.000.08:Landscape maintenance:181844::181844",
    "840.001.11:Common areas:11642:4496:16138",
    "860.000.06:Utilities:61904::61904",
    "920.000.10:Pool and spa:12060:16955:29015",
};

}  // namespace

extern const Embedded_Document audited_2010 = {lines, sizeof lines / sizeof lines[0]};
