// Embedded document, generated data: the 2010 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Interest fills only the fourth amount here (::6518:6518), so its third field is empty and the
// fifth equals the fourth. Common areas splits as 13575 + 5150 = 18725. Labels may hold commas and
// ampersands.
const char* const lines[] = {
    "2010_Audited.csv::::",
    "AUDITED:2010:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:516257:94793:611050",
    "550.000.03:Interest::6518:6518",
    "530.000.01:Late charges and lien fees:2805::2805",
    "540.000.09:Other charges to owners:6678::6678",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:68308::68308",
    "700.000.01:Insurance:25444::25444",
    "760.000.02:Legal and professional:9093::9093",
    "640.000.07:Print, postage, & supplies:13870::13870",
    "880.000.01:Income tax:949::949",
    "780.000.01:Security:41999::41999",
    "840.006.05:Lifeguards:29678::29678",
    "900.000.04:Other:2633::2633",
    "900.000.05:Bad debt expense:2679::2679",
    "720.000.08:Landscape maintenance:188712::188712",
    "840.001.11:Common areas:13575:5150:18725",
    "860.000.06:Utilities:62941::62941",
    "920.000.10:Pool and spa:10432:12176:22608",
};

}  // namespace

// The row count is derived by sizeof. extern exports this otherwise file-local const object.
extern const Embedded_Document audited_2010 = {lines, sizeof lines / sizeof lines[0]};
