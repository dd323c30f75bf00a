// The budgets 2000-2023: the lines as embedded, and the year documents the
// feed makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/asset_list.h"
#include "core/line_reader.h"
#include "core/name_record.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

// Holds one row of expected facts per year. The fields through items are checked against the
// embedded lines directly. Entries and inflation are checked against the Asset_List that the feed
// stores for that year.
struct Budget {
  // Points at the year's extern const document, which is defined in its own file; the row only
  // refers to it.
  const Embedded_Document* document;
  int year;
  // This is the expected line_count, including the file-name line and the header, so in every row
  // it is two more than entries (2009: 68 and 66).
  std::size_t lines;
  const char* line0;
  const char* header;
  int categories;
  // Counts records ending in 00 but not in 000.00, such as 840.006.00.
  int subcategories;
  // Counts records whose number does not end in 00, such as 840.006.04; only these are summed by
  // the balance tests.
  int items;
  // This is the expected size of the stored Asset_List. In every row it equals categories plus
  // subcategories plus items (2009: 6 + 3 + 57 = 66), which matches one entry per record line.
  int entries;  // a doubled-colon line is read as if its colon were one
  // The expected Asset_List inflation, compared with EXPECT_DOUBLE_EQ, so it must match to within
  // a few ULPs.
  double inflation;
};

// Pairs a year with one exact line text. It is used both to look a line up and to list the lines a
// scan is expected to report.
struct Year_Line {
  int year;
  const char* line;
};

// Holds one row per year, in order from 2000 to 2023. The feed test pairs this array with
// unaudited_documents by index, so the feed must store the years in this same order.
const Budget budgets[] = {
    {&unaudited_2000, 2000, 51, "2000_UNAUD.csv::", "UNAUDITED:2000:3.5", 6, 0, 43, 49, 0.035},
    {&unaudited_2001, 2001, 51, "2001_UNAUD.csv::", "UNAUDITED:2001:3.5", 6, 0, 43, 49, 0.035},
    {&unaudited_2002, 2002, 57, "2002_UNAUD.csv::", "UNAUDITED:2002:3.5", 6, 0, 49, 55, 0.035},
    {&unaudited_2003, 2003, 57, "2003_UNAUD.csv::", "UNAUDITED:2003:3", 6, 0, 49, 55, 0.03},
    {&unaudited_2004, 2004, 58, "2004_UNAUD.csv::", "UNAUDITED:2004:3", 6, 0, 50, 56, 0.03},
    {&unaudited_2005, 2005, 59, "2005_UNAUD.csv::", "UNAUDITED:2005:3", 6, 0, 51, 57, 0.03},
    {&unaudited_2006, 2006, 58, "2006_UNAUD.csv::", "UNAUDITED:2006:3", 6, 0, 50, 56, 0.03},
    {&unaudited_2007, 2007, 60, "2007_UNAUD.csv::", "UNAUDITED:2007:3.5", 6, 0, 52, 58, 0.035},
    {&unaudited_2008, 2008, 60, "2008_UNAUD.csv::", "UNAUDITED:2008:3.5", 6, 0, 52, 58, 0.035},
    {&unaudited_2009, 2009, 68, "2009_UNAUD.csv::", "UNAUDITED:2009:3.5", 6, 3, 57, 66, 0.035},
    {&unaudited_2010, 2010, 67, "2010_UNAUD.csv::", "UNAUDITED:2010:3", 7, 2, 56, 65, 0.03},
    {&unaudited_2011, 2011, 66, "2011_UNAUD.csv::", "UNAUDITED:2011:3", 7, 1, 56, 64, 0.03},
    {&unaudited_2012, 2012, 76, "2012_UNAUD.csv::", "UNAUDITED:2012:3", 8, 0, 66, 74, 0.03},
    {&unaudited_2013, 2013, 75, "2013_UNAUD.csv::", "UNAUDITED:2013:2", 8, 0, 65, 73, 0.02},
    {&unaudited_2014, 2014, 76, "2014_UNAUD.csv::", "UNAUDITED:2014:2", 7, 0, 67, 74, 0.02},
    {&unaudited_2015, 2015, 78, "2015_UNAUD.csv::", "UNAUDITED:2015:2", 7, 0, 69, 76, 0.02},
    {&unaudited_2016, 2016, 58, "2016_UNAUD.csv::", "UNAUDITED:2016:2", 14, 0, 42, 56, 0.02},
    {&unaudited_2017, 2017, 54, "2017_UNAUD.csv::", "UNAUDITED:2017:2", 12, 0, 40, 52, 0.02},
    {&unaudited_2018, 2018, 57, "2018_UNAUD.csv::", "UNAUDITED:2018:2", 14, 0, 41, 55, 0.02},
    {&unaudited_2019, 2019, 55, "2019_UNAUD.csv::", "UNAUDITED:2019:2.4", 12, 0, 41, 53, 0.024},
    {&unaudited_2020, 2020, 77, "2020_UNAUD.csv::", "UNAUDITED:2020:3", 19, 0, 56, 75, 0.03},
    {&unaudited_2021, 2021, 59, "2021_UNAUD.csv::", "UNAUDITED:2021:3.5", 14, 0, 43, 57, 0.035},
    {&unaudited_2022, 2022, 65, "2022_UNAUD.csv::", "UNAUDITED:2022:2.5", 7, 1, 55, 63, 0.025},
    {&unaudited_2023, 2023, 65, "2023_UNAUD.csv::", "UNAUDITED:2023:2.5", 6, 2, 55, 63, 0.025},
};

// Copies line i into a std::string so tests can use == and substr on it. i must be below
// line_count, because the raw array is indexed without a check.
std::string line_of(const Embedded_Document& document, std::size_t i) { return document.lines[i]; }

using document_text::fields_of;

// An item is a number whose last two characters are not 00: 840.006.04 is an item, while
// 840.006.00 and 840.000.00 are not. The number needs at least two characters, or size() - 2 wraps
// and compare throws std::out_of_range.
bool is_item(const std::string& number) { return number.compare(number.size() - 2, 2, "00") != 0; }

// Compares the first three characters with 600 as text, so 505 and 540 count as income and 600 or
// higher counts as expense. This matches numeric order only for three-digit prefixes.
bool is_income(const std::string& number) { return number.compare(0, 3, "600") < 0; }

// A doubled colon empties the name field and moves the amount one field on.
std::string amount_as_written(const std::vector<std::string>& fields) {
  // For 840.001.08::Tennis Court Maintenance:500, fields[1] is empty, so fields[3] (500) is
  // returned. For 505.000.01:Assessment Fees:442500, fields[2] (442500) is returned. The chosen
  // index must exist, since operator[] does not check it, so call this only on item lines.
  return fields[1].empty() ? fields[3] : fields[2];
}

// In cents, separators read as part of the number, as a reader of the paper would.
long long cents_as_written(std::string text) {
  // text is a by-value copy, so dropping commas leaves the caller's string alone; 113,004.00
  // becomes 113004.00 before it is parsed.
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  // Rounds to the nearest cent instead of truncating, so a product that lands a hair below a whole
  // cent, as with 16455.48 * 100, still gives 1645548.
  return std::llround(document_text::number_of(text) * 100.0);
}

// A linear search that returns a pointer into the static table, which stays valid for the whole
// run. It returns nullptr for any year outside 2000 to 2023.
const Budget* budget_of(int year) {
  for (const Budget& budget : budgets)
    if (budget.year == year) return &budget;
  return nullptr;
}

// Compares whole lines exactly, so trailing spaces, doubled spaces and a missing final colon all
// count. Where the line sits in the document is not checked.
bool has_line(const Embedded_Document& document, const std::string& line) {
  for (std::size_t i = 0; i < document.line_count; ++i)
    if (line_of(document, i) == line) return true;
  return false;
}

TEST(Unaudited_Documents_Test, LinesLineZeroHeaderAndCounts) {
  for (const Budget& budget : budgets) {
    const Embedded_Document& document = *budget.document;
    // An ASSERT leaves the whole test at the first year whose count differs; later years are then
    // not checked.
    ASSERT_EQ(document.line_count, budget.lines) << budget.year;
    EXPECT_EQ(line_of(document, 0), budget.line0) << budget.year;
    EXPECT_EQ(line_of(document, 1), budget.header) << budget.year;
    int categories = 0, subcategories = 0, items = 0;
    // Starts at 2 to skip the file-name line and the header, which are not records.
    for (std::size_t i = 2; i < document.line_count; ++i) {
      const std::string number = fields_of(line_of(document, i))[0];
      // Order matters here. Items are picked out first, so 000.00 is only looked for among numbers
      // ending in 00: 840.000.00 counts as a category and 840.007.00 as a subcategory. The
      // six-character suffix needs a number at least that long.
      if (is_item(number))
        ++items;
      else if (number.compare(number.size() - 6, 6, "000.00") == 0)
        ++categories;
      else
        ++subcategories;
    }
    EXPECT_EQ(categories, budget.categories) << budget.year;
    EXPECT_EQ(subcategories, budget.subcategories) << budget.year;
    EXPECT_EQ(items, budget.items) << budget.year;
  }
}

TEST(Unaudited_Documents_Test, BudgetsGivenInFullMatchByteForByte) {
  // Hashes each document's joined text with fnv1a_64, so any change to one of its lines, even in
  // whitespace, changes the value. The constants are recorded results, not computed here.
  EXPECT_EQ(document_text::fnv1a_64(document_text::joined(unaudited_2000)), 0x2fb4214260f156b5ULL);
  EXPECT_EQ(document_text::fnv1a_64(document_text::joined(unaudited_2012)), 0xe60867be3ad10d75ULL);
}

TEST(Unaudited_Documents_Test, TellingRowsStandInTheirYears) {
  // Each line here, with its exact spelling, spacing and colons, must occur somewhere in the named
  // year's document. Rows for one year may be in any order, and a year may list as many rows as
  // needed.
  const Year_Line rows[] = {
      {2000, "500.000.00:INCOME:"},
      {2000, "505.000.01:Assessment Fees:442500"},
      {2000, "600.000.00:EXPENSE:"},
      {2000, "840.000.00:Facilities/Recreation:"},
      {2000, "860.000.01:Electricity:17500"},
      {2000, "840.002.01:Janitorial Services :9000"},
      {2000, "840.006.04:Pool Maintenance :10500"},
      {2000, "840.004.02:Miscellaneous, Contingency:1250"},
      {2000, "740.000.02:Subscription/Education:0"},
      {2000, "680.001.01:Social:0"},
      {2000, "720.000.00:Landscaping Expense:"},
      {2000, "860.000.05:Water:17500"},
      {2000, "640.000.00:Administrative Expense:"},
      {2000, "920.000.00:Reserve:"},
      {2001, "500.000.00:INCOME:"},
      {2001, "600.000.00:EXPENSE:"},
      {2001, "840.000.00:Facilities/Recreation:"},
      {2001, "840.002.01:Janitorial Services :9000"},
      {2001, "840.006.04:Pool Maintenance :23400"},
      {2001, "680.001.01:Social:0"},
      {2001, "720.000.00:Landscape Expense:"},
      {2001, "640.000.00:Administrative Expense:"},
      {2001, "760.000.02:Legal:0"},
      {2001, "920.000.00:Reserve:"},
      {2002, "500.000.00:INCOME:"},
      {2002, "600.000.00:EXPENSE:"},
      {2002, "840.000.00:Facilities/Recreation:"},
      {2002, "840.002.01:Janitorial Services :9600"},
      {2002, "840.006.04:Pool Maintenance :10800"},
      {2002, "680.001.01:Social:0"},
      {2002, "720.000.00:Landscaping Expense:"},
      {2002, "840.001.07:Concrete r/r maintenance:0"},
      {2002, "640.000.00:Administrative Expense:"},
      {2002, "880.000.03:Property Tax:0"},
      {2002, "900.000.02:NSF Bank Fees:0"},
      {2002, "920.000.00:Reserves:"},
      {2002, "920.000.01:Reserve Interest:49402"},
      {2003, "500.000.00:INCOME:"},
      {2003, "600.000.00:EXPENSE:"},
      {2003, "840.000.00:Facilities/Recreation:"},
      {2003, "840.002.01:Janitorial Services :10600"},
      {2003, "840.006.04:Pool Maintenance :11000"},
      {2003, "680.001.01:Social:0"},
      {2003, "720.000.00:Landscape Expense:"},
      {2003, "640.000.00:Administrative Expense:"},
      {2003, "880.000.03:Property Taxes:0.0"},
      {2003, "920.000.00:Reserve:"},
      {2004, "500.000.00:INCOME:"},
      {2004, "600.000.00:EXPENSE:"},
      {2004, "840.000.00:Facilities/Recreation:"},
      {2004, "840.002.01:Janitorial Services :10900"},
      {2004, "840.006.04:Pool Maintenance :11000"},
      {2004, "720.000.00:Landscape Expense:"},
      {2004, "640.000.00:Administrative Expense:"},
      {2004, "920.000.00:Reserves:"},
      {2005, "500.000.00:INCOME:"},
      {2005, "600.000.00:EXPENSE:"},
      {2005, "840.000.00:Facilities/Recreation:"},
      {2005, "840.002.01:Janitorial Services :10900"},
      {2005, "840.006.04:Pool Maintenance :11200"},
      {2005, "720.000.00:Landscape Expense:"},
      {2005, "640.000.00:Administrative Expense:"},
      {2005, "920.000.00:Reserves:"},
      {2005, "920.000.20:Transfer from Unappropriated:0"},
      {2006, "500.000.00:INCOME"},
      {2006, "600.000.00:EXPENSE:"},
      {2006, "840.000.00:Facilities/Recreation:"},
      {2006, "840.002.01:Janitorial Services :11100"},
      {2006, "840.006.04:Pool Maintenance :12460"},
      {2006, "720.000.00:Landscape Expense:"},
      {2006, "640.000.00:Administrative Expense:"},
      {2006, "920.000.00:Reserves:"},
      {2007, "500.000.00:INCOME"},
      {2007, "540.000.05:Miscellaneous Income:0"},
      {2007, "600.000.00:EXPENSE:"},
      {2007, "840.000.00:Facilities/Recreation:"},
      {2007, "840.002.01:Janitorial Services :12400"},
      {2007, "840.006.04:Pool Maintenance :13235"},
      {2007, "740.000.02:Subscription/Education:0"},
      {2007, "720.000.00:Landscape Expense:"},
      {2007, "640.000.00:Administrative Expense:"},
      {2007, "920.000.00:Reserves:"},
      {2008, "500.000.00:INCOME"},
      {2008, "540.000.08:Sale of Easement:0"},
      {2008, "600.000.00:EXPENSE:"},
      {2008, "840.000.00:Facilities/Recreation:"},
      {2008, "840.002.01:Janitorial Services :12000"},
      {2008, "840.006.04:Pool Maintenance :13150"},
      {2008, "740.000.02:Subscription/Education:0"},
      {2008, "720.000.00:Landscape Expense:"},
      {2008, "640.000.00:Administrative Expense:"},
      {2008, "920.000.00:Reserves:"},
      {2009, "500.000.00:INCOME"},
      {2009, "600.000.00:EXPENSE:"},
      {2009, "860.000.00:Utilities Expense"},
      {2009, "840.007.00:Facilities/Recreation"},
      {2009, "840.006.00:Pool & Spa"},
      {2009, "720.000.00:Landscape & Irrigation:"},
      {2009, "720.000.03:Landscape Renovation & Supplies:4300"},
      {2009, "840.001.00:General Maintenance"},
      {2009, "840.001.06:Plumbing:0"},
      {2009, "840.001.11:Common Area Misc:0"},
      {2009, "840.002.03:Janitorial Maintenance Extras:0"},
      {2009, "640.000.00:Administrative Expense:"},
      {2009, "760.000.01:Accounting Services (Pellam):20000"},
      {2009, "700.000.01:Insurance (liab, D&O, erthqk, wrkrcr):17770"},
      {2009, "640.000.03:Reserve Study:0"},
      {2009, "640.000.06:Computer & Internet services:0"},
      {2009, "640.000.08:Office Supplies/Expenses/Mileage:950"},
      {2009, "760.000.08:Audit:0"},
      {2009, "920.000.00:Reserves:"},
      {2010, "500.000.00:INCOME"},
      {2010, "600.000.00:EXPENSE:"},
      {2010, "860.000.03:Telephone, payphones & internet:3400"},
      {2010, "840.007.00:Facilities/Recreation"},
      {2010, "840.006.00:Pool & Spa:"},
      {2010, "720.000.00:Landscape & Irrigation:"},
      {2010, "720.000.06:Landscape Renovation & Supplies:16000"},
      {2010, "840.000.00:General Maintenence:"},
      {2010, "840.002.03:Janitorial Maintenence Extras:790"},
      {2010, "660.000.00:Administrative Expense:"},
      {2010, "740.000.02:Sunscription/Education/Membership:600"},
      {2010, "760.000.06:Accounting Services (Pellam):21660"},
      {2010, "900.000.04:Miscellancous:1000"},
      {2010, "640.000.02:Office Supplies/Expenses/Mileage:1115"},
      {2010, "760.000.01:Audit:2725"},
      {2010, "920.000.00:Reserves:"},
      {2011, "500.000.00:INCOME"},
      {2011, "600.000.00:EXPENSE:"},
      {2011, "860.000.03:Telephone, payphones & internet:5000"},
      {2011, "840.006.00:Pool & Spa:"},
      {2011, "720.000.00:Landscape & Irrigation:"},
      {2011, "840.000.00:General Maintenence:"},
      {2011, "840.002.03:Janitorial Maintenence Extras:790"},
      {2011, "660.000.00:Administrative Expense:"},
      {2011, "740.000.02:Sunscription/Education/Membership:600"},
      {2011, "760.000.06:Accounting Services (Pellam):22000"},
      {2011, "760.000.01:Audit:2725"},
      {2011, "920.000.00:Reserve:"},
      {2011, "920.000.01:Reserve Allocation:141479.88"},
      {2012, "500.000.00:INCOME"},
      {2012, "505.000.01:Assessments - Owners:637500"},
      {2012, "600.000.00:Expenses"},
      {2012, "640.000.00:General & Administrative:"},
      {2012, "880.000.05:Taxes:100"},
      {2012, "840.001.02:Building Repairs & MAINT.:3000"},
      {2012, "780.000.00:Property Protection:"},
      {2012, "780.000.01:Property Protection:45000"},
      {2012, "860.000.00:Utilities:"},
      {2012, "920.000.00:Reserves:"},
      {2012, "920.000.04:Golf Cart Reserve:0"},
      {2012, "920.000.19:Termite  :381"},
      {2013, "500.000.00:INCOME"},
      {2013, "600.000.00:Expenses"},
      {2013, "640.000.00:General & Administrative:"},
      {2013, "840.001.02:Building Repairs & MAINT.:3000"},
      {2013, "840.001.08::Tennis Court Maintenance:500"},
      {2013, "780.000.00:Property Protection:"},
      {2013, "780.000.01:Property Protection:45000"},
      {2013, "860.000.00:Utilities:"},
      {2013, "920.000.00:Reserves:"},
      {2013, "920.000.16:Fences & Walls :10029"},
      {2013, "920.000.19:Termite Reserve :381"},
      {2014, "500.000.00:INCOME"},
      {2014, "640.000.00:General & Administrative:"},
      {2014, "900.000.02:Bank Charges:0"},
      {2014, "780.000.00:Property Protection:"},
      {2014, "780.000.01:Property Protection:45000"},
      {2014, "860.000.00:Utilities:"},
      {2014, "920.000.16:Fences & Walls :11352"},
      {2014, "920.000.19:Termite Reserve :382"},
      {2015, "500.000.00:INCOME"},
      {2015, "505.000.01:Assessments -Owners:712500"},
      {2015, "640.000.00:General & Administrative:"},
      {2015, "840.006.01:Pool Supplie/Chemicals:2000"},
      {2015, "840.003.02:Lighting Supplies:000"},
      {2015, "780.000.00:Property Protection:"},
      {2015, "780.000.01:Property Protection:45000"},
      {2015, "860.000.00:Utilities:"},
      {2015, "920.000.19:Termite Reserve :377"},
      {2016, "505.000.00:Assessment Income:"},
      {2016, "640.000.04:Other Administratiive Costs:996"},
      {2016, "860.000.00:Utilities:"},
      {2016, "780.000.00:Property Protection:"},
      {2016, "820.000.00:Contracted Services:"},
      {2016, "840.001.07:Sidewalk/Concrete Repair  Maintenance:24996"},
      {2017, "505.000.00:Assessment Income:"},
      {2017, "640.000.04:Other Administratiive Services:2400"},
      {2017, "860.000.00:Utilities:"},
      {2017, "720.000.03:Landscape Other:22841.12"},
      {2017, "780.000.00:Property Protection:"},
      {2017, "840.001.07:Sidewalk/Concrete Repair  Maintenance:10000"},
      {2017, "900.000.00:Reserves:"},
      {2017, "900.000.01:General Reserves:210371.88"},
      {2018, "500.000.00:Income"},
      {2018, "505.000.00:Assessment Income:"},
      {2018, "600.000.00:Expenses"},
      {2018, "640.000.04:Other Administratiive Services:1972"},
      {2018, "860.000.00:Utilities:"},
      {2018, "780.000.00:Property Protection:"},
      {2018, "840.001.07:Sidewalk/Concrete Repair  Maintenance:9500"},
      {2019, "505.000.00:Assessment Income:"},
      {2019, "505.000.01:Residential Assessments:862501.97"},
      {2019, "640.000.04:Other Administratiive Costs:1000"},
      {2019, "860.000.00:Utilities:"},
      {2019, "860.000.01:Electric Service:31232.7"},
      {2019, "860.000.04:Trash and Recycling Service:2317.5"},
      {2019, "780.000.00:Property Protection:"},
      {2019, "840.002.01:Janitorial Services:16455.48"},
      {2019, "840.001.07:Sidewalk/Concrete Repair  Maintenance:8000.26"},
      {2019, "760.000.04:Management Fees:111891.99"},
      {2019, "900.000.01:Reserve Contribution Expense:190229.04"},
      {2020, "500.000.00:Income"},
      {2020, "505.000.00:Assessment Income:"},
      {2020, "510.000.01:Key Fees:0"},
      {2020, "510.000.02:Social/Recreation/Activity Fees:0"},
      {2020, "510.000.03:Other User Income:0"},
      {2020, "530.000.01:Late Fees & Interest:0"},
      {2020, "540.000.01:Compliance Fines:0"},
      {2020, "540.000.02:Prior Year Income Deficit:0"},
      {2020, "540.000.04:Recovery of Bad Debt:0"},
      {2020, "540.000.05:Miscellaneous Income:0"},
      {2020, "550.000.01:Interest Earned - Operating Accounts:0"},
      {2020, "550.000.02:Interest Earned - Reserve Accounts:0"},
      {2020, "640.000.04:Other Administratiive Costs:18250"},
      {2020, "640.000.01:Bad Debt:0"},
      {2020, "860.000.00:Utilities:"},
      {2020, "780.000.00:Property Protection:"},
      {2020, "840.001.07:Sidewalk/Concrete Repair  Maintenance:8000"},
      {2020, "920.000.00:Reserves:"},
      {2020, "920.000.01:Reserve Interest:0"},
      {2021, "500.000.00:Income"},
      {2021, "505.000.01:Residential Assessments:915000"},
      {2021, "520.000.01:Clubhouse Rental Fee:0"},
      {2021, "600.000.00:Expenses"},
      {2021, "640.000.04:Other Administratiive Costs:7000"},
      {2021, "860.000.00:Utilities:"},
      {2021, "880.000.05:Telephone Service:4400"},
      {2021, "780.000.00:Property Protection:"},
      {2022, "500.000.00:INCOME:"},
      {2022, "600.000.00:EXPENSES:"},
      {2022, "860.000.00:Utilities:"},
      {2022, "880.000.05:Water:37992"},
      {2022, "640.000.00:Administration:"},
      {2022, "640.000.02:Office Supplies:996"},
      {2022, "680.002.03:Postage:1500"},
      {2022, "760.000.04:Contract Professional Management:113,004.00"},
      {2022, "840.006.00:Swimming Pools:"},
      {2022, "840.006.04:Contract Pool Service:20760"},
      {2022, "840.006.03:Pool Extras:25956"},
      {2022, "820.000.00:Contracts, Maintenance & Repairs:"},
      {2022, "840.001.05:Common Area Maint:29328"},
      {2022, "840.003.05:Lighting Supplies/Repairs:9996"},
      {2022, "840.004.02:Contingency:9996"},
      {2022, "920.000.03:Contingency:5772"},
      {2022, "920.000.21:Parking Lot:2748"},
      {2023, "500.000.00:INCOME:"},
      {2023, "600.000.00:EXPENSES:"},
      {2023, "860.000.00:Utilities:"},
      {2023, "860.000.05:Water:51720"},
      {2023, "660.000.00:Administration:"},
      {2023, "640.000.08:Office Supplies:1596"},
      {2023, "640.000.09:Postage:600"},
      {2023, "760.000.04:Contract Professional Managemen:133560"},
      {2023, "640.000.10:Contingency:10692"},
      {2023, "840.006.00:Swimming Pools:"},
      {2023, "840.006.05:Contract Pool Service:20760"},
      {2023, "840.006.01:Pool Extras:25956"},
      {2023, "840.002.00:Contracts, Maintenance & Repairs:"},
      {2023, "840.001.06::Plumbing Repair:996"},
      {2023, "840.001.11:Common Area Maint:20004"},
      {2023, "840.003.03:Lighting Supplies/Repairs:9996"},
      {2023, "920.000.03:Contingency:7008"},
      {2023, "920.000.09::Painting:7044"},
      {2023, "840.001.01:Parking Lot:3024"},
  };
  for (const auto& row : rows) {
    const Budget* budget = budget_of(row.year);
    // The ASSERT stops the test if a row names a year missing from budgets, so the dereference
    // below never sees nullptr.
    ASSERT_NE(budget, nullptr) << row.year;
    // The year and the line go into the failure message, so a failure shows which of the many rows
    // is absent.
    EXPECT_TRUE(has_line(*budget->document, row.line)) << row.year << " " << row.line;
  }
}

TEST(Unaudited_Documents_Test, WholeDollarsButTheStatedAmounts) {
  // Lists every item line whose amount is not a plain whole number. The scan walks budgets by year
  // and each document by line, and vector equality needs wanted in exactly that order, with
  // nothing missing or extra.
  const Year_Line expected[] = {
      {2003, "880.000.03:Property Taxes:0.0"},
      {2011, "920.000.01:Reserve Allocation:141479.88"},
      {2015, "840.003.02:Lighting Supplies:000"},
      {2017, "720.000.03:Landscape Other:22841.12"},
      {2017, "900.000.01:General Reserves:210371.88"},
      {2019, "505.000.01:Residential Assessments:862501.97"},
      {2019, "860.000.01:Electric Service:31232.7"},
      {2019, "860.000.04:Trash and Recycling Service:2317.5"},
      {2019, "840.002.01:Janitorial Services:16455.48"},
      {2019, "840.001.07:Sidewalk/Concrete Repair  Maintenance:8000.26"},
      {2019, "760.000.04:Management Fees:111891.99"},
      {2019, "900.000.01:Reserve Contribution Expense:190229.04"},
      {2022, "760.000.04:Contract Professional Management:113,004.00"},
  };
  std::vector<std::string> found, wanted;
  for (const auto& row : expected) wanted.push_back(std::to_string(row.year) + " " + row.line);
  for (const Budget& budget : budgets) {
    for (std::size_t i = 2; i < budget.document->line_count; ++i) {
      const std::string line = line_of(*budget.document, i);
      const std::vector<std::string> fields = fields_of(line);
      // Categories and subcategories, such as 500.000.00:INCOME:, carry no amount and are skipped
      // before any field past the name is read.
      if (!is_item(fields[0])) continue;
      const std::string amount = amount_as_written(fields);
      // Plain means exactly 0, or all digits with no leading zero: 9000 passes, while 0.0, 000,
      // 22841.12 and 113,004.00 are reported. An empty amount is also reported.
      const bool plain = amount == "0" || (!amount.empty() && amount[0] != '0' &&
                                           amount.find_first_not_of("0123456789") == std::string::npos);
      // Builds each entry in the same year-space-line form as wanted, so the two vectors compare
      // directly.
      if (!plain) found.push_back(std::to_string(budget.year) + " " + line);
    }
  }
  EXPECT_EQ(found, wanted);
}

// Items below 600 against items from 600 on, as the paper shows them.
TEST(Unaudited_Documents_Test, BalanceAsWritten) {
  // Each year is summed separately, in whole cents, so the equality checks below are exact.
  for (const Budget& budget : budgets) {
    long long income = 0, expense = 0;
    for (std::size_t i = 2; i < budget.document->line_count; ++i) {
      const std::vector<std::string> fields = fields_of(line_of(*budget.document, i));
      // Only items are summed. The next line adds each item's cents to income when its number is
      // below 600 and to expense otherwise; in 2022, 760.000.04 at 113,004.00 adds 11300400 to
      // expense.
      if (!is_item(fields[0])) continue;
      (is_income(fields[0]) ? income : expense) += cents_as_written(amount_as_written(fields));
    }
    // Years before 2012 are only required not to balance; their actual differences are not pinned.
    if (budget.year < 2012) {
      EXPECT_NE(income, expense) << budget.year;
    } else {
      // From 2012 on, income minus expense is 0 cents, except in 2016 (1000000, that is 10,000.00
      // more income) and 2020 (-900000, that is 9,000.00 more expense).
      const long long surplus = budget.year == 2016 ? 1000000 : budget.year == 2020 ? -900000 : 0;
      EXPECT_EQ(income - expense, surplus) << budget.year;
    }
  }
}

TEST(Unaudited_Documents_Test, NoNumberTwiceAndFirstRecordACategory) {
  for (const Budget& budget : budgets) {
    std::vector<std::string> numbers;
    for (std::size_t i = 2; i < budget.document->line_count; ++i)
      numbers.push_back(fields_of(line_of(*budget.document, i))[0]);
    // numbers[0] is read before sorting, so it is the document's first record; after its
    // three-character prefix it must read .000.00, as 500.000.00 does. This assumes at least one
    // record line.
    EXPECT_EQ(numbers[0].substr(3), ".000.00") << budget.year;
    // adjacent_find only compares neighbours, so sorting first brings any equal numbers together;
    // end() then means no number repeats within the year.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end()) << budget.year;
  }
}

// Feeds the whole catalogue once for all tests in the suite and keeps whatever it wrote to the
// console and log. The tests then read the shared stores without feeding again.
class Unaudited_Documents_Feed_Test : public ::testing::Test {
 protected:
  // Runs once before the suite's first TEST_F. Every test shares the stores it fills, so the tests
  // only read them.
  static void SetUpTestSuite() {
    Output_Capture capture;
    feed_catalogue(input_files);
    // Copies the captured console and log text into statics before capture goes out of scope at
    // the end of this function.
    console_ = capture.console();
    log_ = capture.log();
  }
  // Runs reset_stores once after the suite's last test, matching the single feed_catalogue call
  // above.
  static void TearDownTestSuite() { reset_stores(); }

  // Returns the first stored document whose year() matches, or nullptr if the feed stored no
  // document for that year.
  static const Asset_List* year_document(int year) {
    for (const Asset_List* document : *unaudited_documents)
      if (document->year() == year) return document;
    return nullptr;
  }

  // Compares packed ids rather than number text, packing the wanted number once up front; returns
  // nullptr if no asset in the document has that id.
  static Asset* asset_of(const Asset_List* document, const char* number) {
    const std::int64_t id = pack_asset_id(number);
    for (int i = 0; i < document->size(); ++i)
      if (document->at(i)->id() == id) return document->at(i);
    return nullptr;
  }

  // Holds everything written to the console during the feed; the tests expect it to be empty.
  static std::string console_;
  static std::string log_;
};

// The static members declared in the class need these out-of-class definitions to exist at link
// time.
std::string Unaudited_Documents_Feed_Test::console_;
std::string Unaudited_Documents_Feed_Test::log_;

TEST_F(Unaudited_Documents_Feed_Test, TheWholeCatalogueFeedsWithoutALine) {
  // Any console or log output from feeding any document, whether a warning or not, fails this
  // test.
  EXPECT_EQ(console_, "");
  EXPECT_EQ(log_, "");
}

TEST_F(Unaudited_Documents_Feed_Test, EveryBudgetYearIsStoredWithItsEntries) {
  // The ASSERT comes first so that the index loop below cannot run past the end of budgets.
  ASSERT_EQ(unaudited_documents->size(), sizeof budgets / sizeof budgets[0]);
  // Pairs stored documents with budgets by position, so a feed that stored the years in any other
  // order fails on year() first.
  for (std::size_t i = 0; i < unaudited_documents->size(); ++i) {
    const Asset_List& document = *(*unaudited_documents)[i];
    EXPECT_EQ(document.year(), budgets[i].year);
    EXPECT_EQ(document.size(), budgets[i].entries) << budgets[i].year;
    EXPECT_DOUBLE_EQ(document.inflation, budgets[i].inflation) << budgets[i].year;
    EXPECT_EQ(document.title, "Unaudited Assets") << budgets[i].year;
  }
}

// The stored years balance as the paper does: no item line is lost.
TEST_F(Unaudited_Documents_Feed_Test, StoredBudgetsBalanceAsWritten) {
  for (const Asset_List* document : *unaudited_documents) {
    // Only years from 2012 on are checked, since BalanceAsWritten pins their difference; earlier
    // years are only known not to balance.
    if (document->year() < 2012) continue;
    long long income = 0, expense = 0;
    for (int i = 0; i < document->size(); ++i) {
      Asset* asset = document->at(i);
      // Only items count. The next line treats an id below that of 600.000.00 as income and rounds
      // amounts()[0] to cents. If 2013's Tennis Court Maintenance expense of 500 were lost, income
      // minus expense would rise by 50000 and this check would fail.
      if (!asset->is_item()) continue;
      (asset->id() < pack_asset_id("600.000.00") ? income : expense) += std::llround(asset->amounts()[0] * 100);
    }
    const long long surplus = document->year() == 2016 ? 1000000 : document->year() == 2020 ? -900000 : 0;
    EXPECT_EQ(income - expense, surplus) << document->year();
  }
}

TEST_F(Unaudited_Documents_Feed_Test, AmountsAndNamesAreReadAsWritten) {
  // The cases cover a comma thousands separator, cents, a single decimal digit, 0.0 and 000 both
  // read as zero, and names whose trailing or doubled spaces must be kept as written.
  const struct {
    int year;
    const char* number;
    const char* name;
    double amount;
  } cases[] = {
      {2022, "760.000.04", "Contract Professional Management", 113004.0},
      {2011, "920.000.01", "Reserve Allocation", 141479.88},
      {2019, "860.000.01", "Electric Service", 31232.7},
      {2003, "880.000.03", "Property Taxes", 0.0},
      {2015, "840.003.02", "Lighting Supplies", 0.0},
      {2012, "920.000.19", "Termite  ", 381.0},
      {2000, "840.002.01", "Janitorial Services ", 9000.0},
      {2016, "840.001.07", "Sidewalk/Concrete Repair  Maintenance", 24996.0},
  };
  // The ASSERTs stop the test on a missing year or number before the pointer is used;
  // EXPECT_DOUBLE_EQ tolerates only a few ULPs.
  for (const auto& c : cases) {
    const Asset_List* document = year_document(c.year);
    ASSERT_NE(document, nullptr) << c.year;
    Asset* asset = asset_of(document, c.number);
    ASSERT_NE(asset, nullptr) << c.year << " " << c.number;
    EXPECT_EQ(asset->input_name(), c.name) << c.year << " " << c.number;
    EXPECT_DOUBLE_EQ(asset->amounts()[0], c.amount) << c.year << " " << c.number;
  }
}

// A doubled colon after the number is read as one: the line keeps its name
// and amount, and the budget its balance.
TEST_F(Unaudited_Documents_Feed_Test, DoubledColonLinesAreRead) {
  // Each case is one of the three :: lines also listed in TellingRowsStandInTheirYears; for
  // example, 2023's 920.000.09::Painting:7044 must store the name Painting and the amount 7044.0.
  const struct {
    int year;
    const char* number;
    const char* name;
    double amount;
  } cases[] = {{2013, "840.001.08", "Tennis Court Maintenance", 500.0},
               {2023, "840.001.06", "Plumbing Repair", 996.0},
               {2023, "920.000.09", "Painting", 7044.0}};
  for (const auto& c : cases) {
    const Asset_List* document = year_document(c.year);
    ASSERT_NE(document, nullptr) << c.year;
    Asset* asset = asset_of(document, c.number);
    ASSERT_NE(asset, nullptr) << c.year << " " << c.number;
    EXPECT_EQ(asset->input_name(), c.name) << c.year << " " << c.number;
    EXPECT_DOUBLE_EQ(asset->amounts()[0], c.amount) << c.year << " " << c.number;
  }
}

}  // namespace
