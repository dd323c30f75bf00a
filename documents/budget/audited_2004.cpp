// Embedded document, generated data: the 2004 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// Colon-separated: code, label, then two amounts and their total. For example, Interest 3839 +
// 7188 = 11027, while single-amount rows like Management fees leave the fourth field empty. Labels
// such as "Print, postage, & supplies" contain commas and ampersands, so splitting stays on
// colons.
const char* const lines[] = {
    "2004_Audited.csv::::",
    "AUDITED:2004:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:432925:79492:512417",
    "550.000.03:Interest:3839:7188:11027",
    "530.000.01:Late charges and lien fees:2569::2569",
    "540.000.09:Other charges to owners:5128::5128",
    "540.000.10:Other:18774::18774",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:57382::57382",
    "700.000.01:Insurance:22092::22092",
    "760.000.02:Legal and professional:8566::8566",
    "640.000.07:Print, postage, & supplies:13066::13066",
    "680.001.02:Newsletter:3242::3242",
    "880.000.01:Income taxes:1944::1944",
    "780.000.01:Security:37060::37060",
    "840.006.05:Lifeguards:24230::24230",
    "900.000.04:Other:2481::2481",
    "720.000.08:Landscape maintenance:152228::152228",
    "840.001.11:Common areas:17640::17640",
    "860.000.06:Utilities:54414::54414",
    "920.000.10:Pool and spa:8011:9350:17361",
};

}  // namespace

// The array stays file-private. This exported object pairs it with a sizeof-derived count.
extern const Embedded_Document audited_2004 = {lines, sizeof lines / sizeof lines[0]};
