// Embedded document, generated data: the 2007 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Five colon-separated fields per row. The "Other - sale of easement" label contains a hyphen and
// spaces, which stay part of the label. Pool and spa gives 9141 + 10670 = 19811, and Clubhouse
// fills only the fourth amount (22955).
const char* const lines[] = {
    "2007_Audited.csv::::",
    "AUDITED:2007:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:472758:86806:559564",
    "550.000.03:Interest:8478::8478",
    "530.000.01:Late charges and lien fees:2684::2684",
    "540.000.09:Other charges to owners:5852::5852",
    "540.000.08:Other - sale of easement:16700::16700",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:63973::63973",
    "700.000.01:Insurance:24148::24148",
    "760.000.02:Legal and professional:8825::8825",
    "640.000.07:Print, postage, & supplies:13462::13462",
    "680.001.02:Newsletter:3462::3462",
    "880.000.01:Income taxes:1358::1358",
    "780.000.01:Security:40119::40119",
    "840.006.05:Lifeguards:26816::26816",
    "900.000.04:Other:2556::2556",
    "720.000.08:Landscape maintenance:173162::173162",
    "840.001.11:Common areas:18174::18174",
    "860.000.06:Utilities:59632::59632",
    "920.000.10:Pool and spa:9141:10670:19811",
    "920.000.07:Clubhouse::22955:22955",
};

}  // namespace

// Exported with extern because const alone would keep it file-local. The element count comes from
// sizeof.
extern const Embedded_Document audited_2007 = {lines, sizeof lines / sizeof lines[0]};
