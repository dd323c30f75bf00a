// Embedded document: the 2021 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2021_Audited.csv::::",
    "AUDITED:2021:3::",
    "500.000.00:Revenues :::",
    "505.000.01:Member assessments:797524:133544:931068",
    "520.000.01:Clubhouse rental:2988::2988",
    "550.000.03:Investment income:1172:2310:3482",
    "540.000.10:Other income:15274::15274",
    "600.000.00:Expenses :::",
    "760.000.04:Management fees:97901::97901",
    "700.000.01:Insurance:38796::38796",
    "760.000.07:Legal and collection:4875::4875",
    "760.000.08:Audit/tax preparation/reserve study:3208:1452:4660",
    "860.000.03:Telephone:2138::2138",
    "640.000.07:Office supplies/printing/postage:9237::9237",
    "640.000.05:General and administrative:5743::5743",
    "900.000.05:Provision for doubtful accounts:3775::3775",
    "720.000.08:Landscape services:260024::260024",
    "840.006.03:Pool/spa services:38927:7960:46887",
    "840.002.04:Janitorial services:9630::9630",
    "840.004.03:Pest control:1455::1455",
    "840.001.05:General maintenance and repairs:5051:2116:7167",
    "860.000.01:Electricity:36004::36004",
    "860.000.02:Gas:23884::23884",
    "860.000.05:Water:24000::24000",
    "860.000.04:Refuse:1485::1485",
    "840.001.10:Signs::1989:1989",
    "920.000.02:Lighting::15503:15503",
    "920.000.07:Clubhouse::13205:13205",
};

}  // namespace

extern const Embedded_Document audited_2021 = {lines, sizeof lines / sizeof lines[0]};
