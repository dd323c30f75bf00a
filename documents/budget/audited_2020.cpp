// Embedded document: the 2020 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

const char* const lines[] = {
    "2020_Audited.csv::::",
    "AUDITED:2020:3::",
    "500.000.00:Revenues:::",
    "505.000.01:Member assessments:727579:98680:826259",
    "520.000.01:Clubhouse rental:2703::2703",
    "550.000.03:Investment income:4104::4104",
    "540.000.10:Other Income:14651::14651",
    "540.000.04:Recovery of Bad Debt:1740::1740",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:91660::91660",
    "700.000.01:Insurance:40582::40582",
    "760.000.07:Legal and collection:4463::4463",
    "760.000.08:Audit/tax preparation/reserve study:3048:1473:4521",
    "860.000.03:Telephone:2061::2061",
    "640.000.07:Office supplies/printing/postage:8894::8894",
    "640.000.05:General and administrative:5771::5771",
    "780.000.01:Security/patrol services:42395::42395",
    "720.000.08:Landscape services:248808::248808",
    "840.006.03:Pool/spa services:40552:8897:49449",
    "840.002.04:Janitorial services:9144::9144",
    "840.004.03:Pest Control:1387::1387",
    "840.001.05:General Maintenance & Repair:6776::6776",
    "860.000.01:Electricity:34566::34566",
    "860.000.02:Gas:23051::23051",
    "860.000.05:Water:23454::23454",
    "860.000.04:Refuse:1543::1543",
    "920.000.09:Painting::24300:24300",
    "920.000.02:Lighting::18921:18921",
    "880.000.01:Income tax:712::712",
};

}  // namespace

extern const Embedded_Document audited_2020 = {lines, sizeof lines / sizeof lines[0]};
