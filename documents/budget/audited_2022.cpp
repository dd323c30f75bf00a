// Embedded document: the 2022 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2022_Audited.csv::::",
    "AUDITED:2022:0::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:831276:176801:1008077",
    "520.000.01:Clubhouse rental:3199::3199",
    "550.000.03:Investment income:1312:2353:3665",
    "540.000.10:Other income:16322::16322",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:105681::105681",
    "700.000.01:Insurance:42700::42700",
    "760.000.07:Legal and collection:6038::6038",
    "760.000.08:Audit/tax preparation/reserve study:3288:1679:4967",
    "860.000.03:Telephone/internet:2327::2327",
    "640.000.07:Office supplies/printing/postage:9925::9925",
    "640.000.05:General and administrative:4759::4759",
    "720.000.08:Landscape services:227226:28986:256212",
    "840.006.03:Pool/spa services:42990:8244:51234",
    "840.002.04:Janitorial services:10307::10307",
    "840.004.03:Pest control:1597::1597",
    "840.001.05:General maintenance and repairs:6009:1946:7955",
    "860.000.01:Electricity:39061::39061",
    "860.000.02:Gas:26351::26351",
    "860.000.05:Water:25599::25599",
    "860.000.04:Refuse:1569::1569",
    "920.000.02:Lighting:16833::16833",
    "840.007.02:Tot lot:1814::1814",
    "920.000.18:Tennis court:2144::2144",
    "840.001.11:Fences & walls:324::324",
    "880.000.01:Income tax:578::578",
};

}  // namespace

extern const Embedded_Document audited_2022 = {lines, sizeof lines / sizeof lines[0]};
