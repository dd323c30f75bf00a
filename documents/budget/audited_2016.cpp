// Embedded document, generated data: the 2016 audited statement.
#include "documents/budget/embedded_document.h"

namespace {

// The fifth amount equals the third plus the fourth, empty as zero: Reserve study 1508 + 1579 =
// 3087 and Pool/spa 39011 + 6502 = 45513. Interest and Landscape services fill only the third
// amount here. Lighting, Recreation area and Deck fill only the fourth.
const char* const lines[] = {
    "2016_Audited.csv::::",
    "AUDITED:2016:2::",
    "500.000.00:Revenues:::",
    "505.000.01:Member Assessments:615628:113039:728667",
    "520.000.01:Clubhouse rental:2888::2888",
    "550.000.03:Interest income:2570::2570",
    "540.000.10:Other Income:16676::16676",
    "540.000.04:Recovery of bad debt:1459::1459",
    "600.000.00:Expenses:::",
    "760.000.04:Management fees:77775::77775",
    "700.000.01:Insurance:27880::27880",
    "760.000.07:Legal and collection:5650::5650",
    "760.000.01:Audit and tax preparation:4598::4598",
    "640.000.03:Reserve study:1508:1579:3087",
    "860.000.03:Telephone:2044::2044",
    "640.000.07:Office supplies/printing/postage:14723::14723",
    "640.000.05:General and administrative:5766::5766",
    "780.000.01:Security/patrol services:45275::45275",
    "720.000.08:Landscape services:223822::223822",
    "840.006.03:Pool/spa services:39011:6502:45513",
    "840.002.04:Janitorial services:8532::8532",
    "840.004.03:Pest Control:1420::1420",
    "840.001.05:General maintenance and repairs:7517:2660:10177",
    "860.000.01:Electric:30258::30258",
    "860.000.02:Gas:19309::19309",
    "860.000.05:Water:24469::24469",
    "860.000.04:Refuse:1370::1370",
    "920.000.02:Lighting::8043:8043",
    "840.007.01:Recreation area::4435:4435",
    "840.001.12:Deck::7340:7340",
    "880.000.01:Income tax:777::777",
};

}  // namespace

// Built from the private array and a sizeof-derived count, so editing rows needs no other change.
// extern gives the const object external linkage.
extern const Embedded_Document audited_2016 = {lines, sizeof lines / sizeof lines[0]};
