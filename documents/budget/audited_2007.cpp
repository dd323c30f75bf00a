// Embedded document: the 2007 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2007_Audited.csv::::",
    "AUDITED:2007:3.5::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:527468:71990:599458",
    "550.000.03:Interest:9440::9440",
    "530.000.01:Late charges and lien fees:2724::2724",
    "540.000.09:Other charges to owners:6113::6113",
    "540.000.08:Other - sale of easement:16700::16700",
    "600.000.00:Expenses:::",
    "860.000.04:Management fees:71681::71681",
    "700.000.01:Insurance:27619::27619",
    "760.000.02:Legal and professional:7831::7831",
    "640.000.07:Print, postage, & supplies:12194::12194",
    "680.001.02:Newsletter:3341::3341",
    "880.000.01:Income taxes:1527::1527",
    "780.000.01:Security:37430::37430",
    "840.006.05:Lifeguards:27526::27526",
    "900.000.04:Other:2232::2232",
    "720.000.08:Landscape maintenance:156847::156847",
    "840.001.11:Common areas:24353::24353",
    "860.000.06:Utilities:58874::58874",
    "920.000.10:Pool and spa:8055:10806:18861",
    "920.000.07:Clubhouse::25715:25715",
};

}  // namespace

extern const Embedded_Document audited_2007 = {lines, sizeof lines / sizeof lines[0]};
