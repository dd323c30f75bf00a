/*
 * Checks the 24 audited statements for 1999 to 2022, first as raw text and then after they are fed
 * into the stores. A table of Statement rows gives each year's document, header and line counts.
 * That table is indexed by year minus 1999 and also matched position by position with the stored
 * years, so it must stay in year order. The plain tests split lines into colon-separated fields
 * with fields_of and compare headings, sections, sums, names and numbers with hand-written tables.
 * The fixture feeds the audited name table and the statements through feed_catalogue, captures
 * console and log output, and resets the stores after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using Fields = std::vector<std::string>;

using document_text::fields_of;
using document_text::lines_of;
using document_text::years_of;

bool is_category_number(const std::string& number) {
  return number.size() == 10 && number.compare(3, 7, ".000.00") == 0;
}

// Whole dollars: digits, a minus sign allowed in front.
bool is_whole_dollars(const std::string& text) {
  // A leading minus is skipped, and size > start rejects both the empty string and a lone minus;
  // -58777 passes, 12.5 does not.
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > start && text.find_first_not_of("0123456789", start) == std::string::npos;
}

// An empty fund field reads as 0. AmountsAreWholeDollarsThatAddUp checks each field with
// is_whole_dollars before its value is used here.
long dollars(const std::string& text) { return text.empty() ? 0 : std::strtol(text.c_str(), nullptr, 10); }

// Expected shape of one statement. lines counts every line, including the file-name and header
// lines. amount_lines counts the non-heading lines. both_funds and replacement_only count the
// amount lines with both fund fields filled, or only the replacement field. entries counts the
// lines after the two header lines. For 2019 that is 31 lines, 27 amounts, 3 with both funds, 4
// replacement-only and 29 entries.
struct Statement {
  const Embedded_Document* document;
  int year;
  const char* header;
  std::size_t lines;
  std::size_t amount_lines;
  std::size_t both_funds;
  std::size_t replacement_only;
  std::size_t entries;
};

// One row per year from 1999 to 2022 with no gap. Tests look rows up as statements[year - 1999]
// and compare row i with the i-th stored year, so a row out of order breaks both.
const Statement statements[] = {
    {&audited_1999, 1999, "AUDITED:1999:3.5::", 27, 23, 0, 0, 25},
    {&audited_2000, 2000, "AUDITED:2000:3.5::", 27, 23, 0, 0, 25},
    {&audited_2001, 2001, "AUDITED:2001:3.5::", 22, 18, 4, 0, 20},
    {&audited_2002, 2002, "AUDITED:2002:3.5::", 22, 18, 3, 0, 20},
    {&audited_2003, 2003, "AUDITED:2003:3::", 22, 18, 4, 0, 20},
    {&audited_2004, 2004, "AUDITED:2004:3::", 22, 18, 3, 0, 20},
    {&audited_2005, 2005, "AUDITED:2005:3::", 23, 19, 3, 0, 21},
    {&audited_2006, 2006, "AUDITED:2006:3::", 24, 20, 3, 1, 22},
    {&audited_2007, 2007, "AUDITED:2007:3.5::", 23, 19, 2, 1, 21},
    {&audited_2008, 2008, "AUDITED:2008:3.5::", 22, 18, 3, 1, 20},
    {&audited_2009, 2009, "AUDITED:2009:3.5::", 22, 18, 3, 0, 20},
    {&audited_2010, 2010, "AUDITED:2010:3::", 21, 17, 3, 1, 19},
    {&audited_2011, 2011, "AUDITED:2011:2::", 31, 27, 3, 5, 29},
    {&audited_2012, 2012, "AUDITED:2012:4::", 30, 26, 3, 4, 28},
    {&audited_2013, 2013, "AUDITED:2013:2.7::", 29, 25, 5, 2, 27},
    {&audited_2014, 2014, "AUDITED:2014:2::", 32, 28, 5, 4, 30},
    {&audited_2015, 2015, "AUDITED:2015:2::", 34, 30, 6, 5, 32},
    {&audited_2016, 2016, "AUDITED:2016:2::", 31, 27, 4, 3, 29},
    {&audited_2017, 2017, "AUDITED:2017:2::", 30, 26, 6, 3, 28},
    {&audited_2018, 2018, "AUDITED:2018:2::", 30, 26, 3, 3, 28},
    {&audited_2019, 2019, "AUDITED:2019:2.4::", 31, 27, 3, 4, 29},
    {&audited_2020, 2020, "AUDITED:2020:3::", 29, 25, 3, 2, 27},
    {&audited_2021, 2021, "AUDITED:2021:3::", 28, 24, 5, 3, 26},
    {&audited_2022, 2022, "AUDITED:2022:0::", 29, 25, 6, 0, 27},
};

// Builds the first line of a statement, e.g. 2019 gives 2019_Audited.csv::::.
std::string line0_of(int year) { return std::to_string(year) + "_Audited.csv::::"; }

TEST(Audited_Documents_Test, HaveTheStatedHeadersAndCounts) {
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    // ASSERT rather than EXPECT, so a wrong count ends the test before lines[0] and lines[1] are
    // read from a vector that may be too short.
    ASSERT_EQ(lines.size(), s.lines) << s.year;
    EXPECT_EQ(lines[0], line0_of(s.year));
    EXPECT_EQ(lines[1], s.header) << s.year;
    std::size_t amount = 0, both = 0, replacement = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const Fields f = fields_of(lines[i]);
      if (is_category_number(f[0])) continue;
      ++amount;
      // A line with fewer than five fields still counts as an amount line, but it cannot be sorted
      // into either fund count.
      if (f.size() < 5) continue;
      if (!f[2].empty() && !f[3].empty()) ++both;
      if (f[2].empty() && !f[3].empty()) ++replacement;
    }
    EXPECT_EQ(amount, s.amount_lines) << s.year;
    EXPECT_EQ(both, s.both_funds) << s.year;
    EXPECT_EQ(replacement, s.replacement_only) << s.year;
    // entries also counts the two heading lines, so for 2019 it is 31 - 2 = 29, two more than
    // amount_lines.
    EXPECT_EQ(lines.size() - 2, s.entries) << s.year;
  }
}

// Line 2 opens the revenues; the expenses heading is the only other category
// line and splits revenue numbers (505-560) from expense numbers (640-920).
TEST(Audited_Documents_Test, HoldRevenuesThenExpenses) {
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    ASSERT_GE(lines.size(), 3u) << s.year;
    EXPECT_EQ(fields_of(lines[2])[0], "500.000.00") << s.year;
    bool in_expenses = false;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const Fields f = fields_of(lines[i]);
      const std::string& number = f[0];
      if (is_category_number(number)) {
        EXPECT_EQ(number, "600.000.00") << lines[i];
        EXPECT_FALSE(in_expenses) << lines[i];
        in_expenses = true;
        EXPECT_EQ(f.size(), 5u) << lines[i];
        // The last three characters must be colons, so all three amount fields of a heading are
        // empty.
        EXPECT_EQ(lines[i].substr(lines[i].size() - 3), ":::") << lines[i];
        continue;
      }
      // Both checks compare strings, so a full number is ordered against a three-character prefix.
      // 920.000.18 < 930 and 560.000.01 < 561 hold, while a 930 number would fall outside both
      // ranges and fail in whichever section it sits.
      EXPECT_EQ(in_expenses, number >= "640" && number < "930") << s.year << " " << lines[i];
      EXPECT_EQ(!in_expenses, number >= "505" && number < "561") << s.year << " " << lines[i];
    }
    EXPECT_TRUE(in_expenses) << s.year;
  }
}

// Operating fund + replacement fund = total on every amount line but two,
// which the auditors left 20 out; only the transfers to the reserves are negative.
TEST(Audited_Documents_Test, AmountsAreWholeDollarsThatAddUp) {
  // Expected value of operating + replacement - total for each (year, number), and 0 for every
  // other line. For 2005 920.000.07 it is 146369 + 33255 - 179644 = -20; for 2018 840.006.03 it is
  // 41311 + 6882 - 48173 = 20.
  const std::map<std::pair<int, std::string>, long> off_by = {
      {{2005, "920.000.07"}, -20}, {{2018, "840.006.03"}, 20}};
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const Fields f = fields_of(lines[i]);
      if (is_category_number(f[0])) continue;
      // Every amount line must have five fields before f[2] to f[4] are read; the ASSERT ends the
      // test at the first line that does not.
      ASSERT_EQ(f.size(), 5u) << lines[i];
      // The total may not be empty, while a fund field may be empty and then reads as 0.
      EXPECT_FALSE(f[4].empty()) << lines[i];
      for (int k = 2; k < 5; ++k)
        EXPECT_TRUE(f[k].empty() || is_whole_dollars(f[k])) << lines[i];
      const long operating = dollars(f[2]), replacement = dollars(f[3]), total = dollars(f[4]);
      const auto off = off_by.find({s.year, f[0]});
      EXPECT_EQ(operating + replacement - total, off == off_by.end() ? 0 : off->second) << lines[i];
      // For the transfer line only the total must be negative; its fund fields are not checked for
      // sign.
      if (f[0] == "560.000.01") {
        EXPECT_LT(total, 0) << lines[i];
      } else {
        EXPECT_GT(total, 0) << lines[i];
        EXPECT_GE(operating, 0) << lines[i];
        EXPECT_GE(replacement, 0) << lines[i];
      }
    }
  }
}

// Neither section of a statement is in number order or in name order.
TEST(Audited_Documents_Test, SortNeitherSectionByNumberNorByName) {
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    std::vector<Fields> sections[2];
    int section = -1;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const Fields f = fields_of(lines[i]);
      if (is_category_number(f[0])) {
        ++section;
        continue;
      }
      sections[section].push_back(f);
    }
    for (const std::vector<Fields>& rows : sections) {
      const auto by_number = [](const Fields& a, const Fields& b) { return a[0] < b[0]; };
      const auto by_name = [](const Fields& a, const Fields& b) { return a[1] < b[1]; };
      // is_sorted is true for zero or one row, so each section needs at least two rows out of
      // order for these checks to pass.
      EXPECT_FALSE(std::is_sorted(rows.begin(), rows.end(), by_number)) << s.year;
      EXPECT_FALSE(std::is_sorted(rows.begin(), rows.end(), by_name)) << s.year;
    }
  }
}

// The header rate is the reserve-study rate of the inflation table but in
// 2012, 2021 and 2022; the table has no row for 1999.
TEST(Audited_Documents_Test, HeaderRatesFollowTheReserveStudyRate) {
  // Maps the year text in field 0 of each inflation-table row, after its two header lines, to the
  // rate text in field 2.
  std::map<std::string, std::string> rda_rates;
  for (std::size_t i = 2; i < inflation_rate_csv.line_count; ++i) {
    const Fields f = fields_of(inflation_rate_csv.lines[i]);
    rda_rates[f[0]] = f[2];
  }
  // Years whose stated header rate is fixed here and must differ from the table: 2012 states 4,
  // 2021 states 3 and 2022 states 0.
  const std::map<int, double> differing = {{2012, 4.0}, {2021, 3.0}, {2022, 0.0}};
  for (const Statement& s : statements) {
    const Fields header = fields_of(s.header);
    const double rate = std::stod(header[2]);
    // The table has no 1999 row, so 1999's header rate of 3.5 is not compared; the test only
    // checks that the row is absent.
    if (s.year == 1999) {
      EXPECT_EQ(rda_rates.count("1999"), 0u);
    } else if (differing.count(s.year) == 1) {
      EXPECT_EQ(rate, differing.at(s.year));
      // header[1] is the year text used as the key; at() throws if the table lacks that year,
      // which fails the test.
      EXPECT_NE(rate, std::stod(rda_rates.at(header[1]))) << s.year;
    } else {
      EXPECT_EQ(rate, std::stod(rda_rates.at(header[1]))) << s.year;
    }
  }
}

TEST(Audited_Documents_Test, ReplacementFundOnlyOnTheStatedLines) {
  // Lists, in statement order, the lines with an empty operating field and a filled replacement
  // field. Years not listed, such as 1999 to 2005, 2009 and 2022, must have none. 2021's
  // 550.000.03 is not listed because its operating field holds 940.
  const std::map<int, std::vector<std::string>> expected = {
      {2006, {"920.000.07"}},
      {2007, {"920.000.07"}},
      {2008, {"920.000.07"}},
      {2010, {"550.000.03"}},
      {2011, {"550.000.03", "840.001.11", "920.000.07", "920.000.08", "840.007.01"}},
      {2012, {"550.000.03", "840.001.13", "920.000.07", "880.000.01"}},
      {2013, {"550.000.03", "920.000.07"}},
      {2014, {"550.000.03", "920.000.14", "920.000.07", "840.007.01"}},
      {2015, {"920.000.02", "840.007.02", "920.000.18", "840.007.01", "840.001.11"}},
      {2016, {"920.000.02", "840.007.01", "840.001.12"}},
      {2017, {"920.000.07", "920.000.02", "840.007.01"}},
      {2018, {"840.001.10", "840.007.02", "840.001.11"}},
      {2019, {"840.001.10", "840.007.02", "840.007.01", "840.001.11"}},
      {2020, {"920.000.09", "920.000.02"}},
      {2021, {"840.001.10", "920.000.02", "920.000.07"}},
};
  for (const Statement& s : statements) {
    std::vector<std::string> numbers;
    for (const std::string& line : lines_of(*s.document)) {
      const Fields f = fields_of(line);
      if (f.size() == 5 && !is_category_number(f[0]) && f[2].empty() && !f[3].empty())
        numbers.push_back(f[0]);
    }
    const auto it = expected.find(s.year);
    // Vector equality checks order too, so moving a replacement-only line within its statement
    // fails here.
    EXPECT_EQ(numbers, it == expected.end() ? std::vector<std::string>() : it->second) << s.year;
  }
}

// Every pair of number and name as the auditors wrote it, with its years.
TEST(Audited_Documents_Test, WriteEachNumberUnderTheStatedNamesAndYears) {
  // Names keep the statements' exact spelling, case and spacing, such as the trailing space after
  // Revenues in 2021 and the double space in Interest  income in 2012. years holds single years
  // and ranges, which years_of expands.
  const struct {
    const char* number;
    const char* name;
    const char* years;
  } rows[] = {
      {"500.000.00", "Revenue", "1999-2000"},
      {"500.000.00", "Revenues", "2001-2020,2022"},
      {"500.000.00", "Revenues ", "2021"},
      {"600.000.00", "Expenses", "1999-2020,2022"},
      {"600.000.00", "Expenses ", "2021"},
      {"505.000.01", "Member assessments", "1999-2005,2009,2020-2022"},
      {"505.000.01", "Member Assessments", "2006-2008,2010-2018"},
      {"505.000.01", "Homeowners Association Fees", "2019"},
      {"520.000.01", "Clubhouse rental", "2012-2016,2020-2022"},
      {"520.000.01", "Clubhouse Rental", "2017-2019"},
      {"530.000.01", "Late charges and lien fees", "2001-2010"},
      {"540.000.04", "Recovery of bad debt", "2015-2016"},
      {"540.000.04", "Recovery of Bad Debt", "2017-2020"},
      {"540.000.05", "Laundry income", "2011"},
      {"540.000.05", "Swim team income", "2014"},
      {"540.000.08", "Other - sale of easement", "2007"},
      {"540.000.09", "Other charges to owners", "2001-2010"},
      {"540.000.10", "Other", "1999-2006"},
      {"540.000.10", "Other income", "2011-2014,2021-2022"},
      {"540.000.10", "Other Income", "2015-2020"},
      {"550.000.03", "Interest income", "1999-2000,2011,2013,2016"},
      {"550.000.03", "Interest", "2001-2010"},
      {"550.000.03", "Interest  income", "2012"},
      {"550.000.03", "Interest Income", "2014-2015"},
      {"550.000.03", "Investment Income", "2017-2019"},
      {"550.000.03", "Investment income", "2020-2022"},
      {"560.000.01", "(less) transfer to reserves for major repairs and replacements ", "1999-2000"},
      {"640.000.03", "Reserve analysis", "2011"},
      {"640.000.03", "Reserve study", "2012-2014,2016"},
      {"640.000.03", "Reserve Study", "2015"},
      {"640.000.04", "Other", "1999-2000"},
      {"640.000.05", "General and administrative", "2011-2022"},
      {"640.000.07", "Printing, postage and supplies", "1999-2000"},
      {"640.000.07", "Print, postage, & supplies", "2001-2010"},
      {"640.000.07", "Printing and postage", "2011"},
      {"640.000.07", "Office supplies/printing/postage", "2012-2022"},
      {"680.001.02", "Newsletter", "2001-2009"},
      {"700.000.01", "Insurance Premiums", "1999-2000"},
      {"700.000.01", "Insurance", "2001-2022"},
      {"720.000.01", "Landscape, contract", "1999-2000"},
      {"720.000.05", "Landscape", "2011"},
      {"720.000.07", "Landscape, other", "1999-2000"},
      {"720.000.08", "Landscape maintenance", "2001-2010"},
      {"720.000.08", "Landscape services", "2012-2022"},
      {"760.000.01", "Accounting", "2011"},
      {"760.000.01", "Audit and tax preparation", "2012-2016"},
      {"760.000.02", "Legal and accounting", "1999-2000"},
      {"760.000.02", "Legal and professional", "2001-2010"},
      {"760.000.04", "Management fees", "2011-2022"},
      {"760.000.06", "General manager payroll", "2011"},
      {"760.000.07", "Legal and collection", "2011-2022"},
      {"760.000.08", "Audit/tax preparation/reserve study", "2017-2022"},
      {"780.000.01", "Security service", "1999-2000"},
      {"780.000.01", "Security", "2001-2010"},
      {"780.000.01", "Property Protection", "2011"},
      {"780.000.01", "Security/patrol services", "2012-2020"},
      {"840.001.00", "Repairs", "1999-2000"},
      {"840.001.05", "General maintenance and repairs", "2011-2018,2021-2022"},
      {"840.001.05", "General Maintenance & Repair", "2019-2020"},
      {"840.001.10", "Other", "1999-2000"},
      {"840.001.10", "Signs", "2018-2019,2021"},
      {"840.001.11", "Common areas", "2001-2010"},
      {"840.001.11", "Fencing", "2011"},
      {"840.001.11", "Fences & Walls", "2015,2018-2019"},
      {"840.001.11", "Fences & walls", "2022"},
      {"840.001.12", "Deck", "2016"},
      {"840.001.13", "Streets/drives", "2012"},
      {"840.002.00", "Custodial", "2011"},
      {"840.002.04", "Janitorial", "1999-2000"},
      {"840.002.04", "Janitorial services", "2012-2022"},
      {"840.004.03", "Pest Control", "2011-2020"},
      {"840.004.03", "Pest control", "2021-2022"},
      {"840.006.03", "Pool, other", "1999-2000"},
      {"840.006.03", "Pool maintenance", "2011"},
      {"840.006.03", "Pool/spa services", "2012-2022"},
      {"840.006.04", "Pool, contract", "1999-2000"},
      {"840.006.05", "Lifeguard service", "1999-2000"},
      {"840.006.05", "Lifeguards", "2001-2010"},
      {"840.007.01", "Recreation Areas", "2011"},
      {"840.007.01", "Recreation area", "2014-2017,2019"},
      {"840.007.02", "Tot lot", "2015,2018-2019,2022"},
      {"860.000.01", "Electricity", "1999-2000,2012,2020-2022"},
      {"860.000.01", "Electric", "2011,2013-2019"},
      {"860.000.02", "Gas", "1999-2000,2011-2022"},
      {"860.000.03", "Telephone", "1999-2000,2012-2021"},
      {"860.000.03", "Telephone/internet", "2022"},
      {"860.000.04", "Management", "1999-2000"},
      {"860.000.04", "Management fees", "2001-2010"},
      {"860.000.04", "Refuse collection", "2011"},
      {"860.000.04", "Refuse", "2012-2022"},
      {"860.000.05", "Water", "1999-2000,2011-2022"},
      {"860.000.06", "Utilities", "2001-2010"},
      {"880.000.01", "Income taxes", "1999-2007,2009"},
      {"880.000.01", "Income tax", "2008,2010-2020,2022"},
      {"900.000.03", "Loss on sale of investment", "2006"},
      {"900.000.04", "Other", "2001-2010"},
      {"900.000.05", "Bad debt expense", "2009-2010"},
      {"900.000.05", "Provision for doubtful accounts", "2012-2015,2021"},
      {"920.000.02", "Lighting", "2015-2017,2020-2022"},
      {"920.000.07", "Clubhouse remodel", "2005-2006"},
      {"920.000.07", "Clubhouse", "2007-2008,2011-2014,2021"},
      {"920.000.07", "Furniture & equipment", "2017"},
      {"920.000.08", "Trellis", "2011"},
      {"920.000.09", "Painting", "2020"},
      {"920.000.10", "Pool and spa", "2001-2010"},
      {"920.000.14", "Roofs", "2014"},
      {"920.000.18", "Tennis court", "2015,2022"},
  };
  // Both sides become one set of year number:name strings, such as 2019 505.000.01:Homeowners
  // Association Fees. A missing pair, an extra pair or a renamed line each makes the sets differ.
  std::set<std::string> expected, actual;
  for (const auto& row : rows) {
    for (int year : years_of(row.years))
      expected.insert(std::to_string(year) + " " + row.number + ":" + row.name);
  }
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const Fields f = fields_of(lines[i]);
      // f.at(1) throws on a line without a name field, failing the test instead of reading past
      // the vector.
      actual.insert(std::to_string(s.year) + " " + f[0] + ":" + f.at(1));
    }
  }
  EXPECT_EQ(actual, expected);
}

TEST(Audited_Documents_Test, UseOnlyNumbersOfTheNameTableOncePerYear) {
  std::set<std::string> known;
  // The known numbers are the first field of every line of the audited name table.
  for (const std::string& line : lines_of(audited_names_csv)) known.insert(fields_of(line)[0]);
  for (const Statement& s : statements) {
    const std::vector<std::string> lines = lines_of(*s.document);
    std::set<std::string> seen;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::string number = fields_of(lines[i])[0];
      EXPECT_EQ(known.count(number), 1u) << lines[i];
      // insert returns false in .second when the number is already in seen, which flags a number
      // used twice within one year.
      EXPECT_TRUE(seen.insert(number).second) << s.year << " repeats " << number;
    }
  }
}

// Each full line, character for character, must occur exactly once in its year's statement.
TEST(Audited_Documents_Test, HoldTheTellingRowsInTheirYears) {
  const struct {
    int year;
    const char* line;
  } rows[] = {
      {1999, "500.000.00:Revenue:::"},
      {2000, "500.000.00:Revenue:::"},
      {2021, "500.000.00:Revenues :::"},
      {2021, "600.000.00:Expenses :::"},
      {1999, "560.000.01:(less) transfer to reserves for major repairs and replacements :-58777::-58777"},
      {2000, "560.000.01:(less) transfer to reserves for major repairs and replacements :-60551::-60551"},
      {2012, "550.000.03:Interest  income::2470:2470"},
      {1999, "840.001.00:Repairs:22220::22220"},
      {2000, "840.001.00:Repairs:15418::15418"},
      {2011, "840.002.00:Custodial:8027::8027"},
      {2005, "920.000.07:Clubhouse remodel:146369:33255:179644"},
      {2018, "840.006.03:Pool/spa services:41311:6882:48173"},
      {2006, "920.000.07:Clubhouse remodel::22728:22728"},
      {2010, "550.000.03:Interest::6518:6518"},
      {2011, "550.000.03:Interest income::3422:3422"},
      {2012, "880.000.01:Income tax::747:747"},
      {2022, "920.000.02:Lighting:16833::16833"},
      {2022, "840.007.02:Tot lot:1814::1814"},
      {2022, "920.000.18:Tennis court:2144::2144"},
      {2022, "840.001.11:Fences & walls:324::324"},
      {1999, "860.000.04:Management:49984::49984"},
      {2001, "860.000.04:Management fees:52887::52887"},
      {2011, "860.000.04:Refuse collection:1357::1357"},
      {2019, "505.000.01:Homeowners Association Fees:672271:123440:795711"},
      {2007, "540.000.08:Other - sale of easement:16700::16700"},
  };
  for (const auto& row : rows) {
    // Indexing by row.year - 1999 relies on the statements table running from 1999 in year order.
    const Statement& s = statements[row.year - 1999];
    const std::vector<std::string> lines = lines_of(*s.document);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), row.line), 1) << row.year << " " << row.line;
  }
}

// The audited name table and the 24 statements, fed as the catalogue feeds them.
class Audited_Documents_Feed_Test : public ::testing::Test {
 protected:
  // The name table comes first and then the years in order, the same relative order the catalogue
  // uses. capture is a member built before SetUp runs, so it sees everything feed_catalogue
  // writes.
  void SetUp() override {
    Catalogue catalogue = {Document(audited_names_csv.lines, audited_names_csv.lines + audited_names_csv.line_count)};
    for (const Statement& s : statements)
      catalogue.emplace_back(s.document->lines, s.document->lines + s.document->line_count);
    feed_catalogue(catalogue);
    console = capture.console();
    log = capture.log();
  }
  // Clears the stores so the next test's feed starts from empty.
  void TearDown() override { reset_stores(); }

  // Searches one stored year linearly for the entry whose id equals the packed number. Returns
  // nullptr when none matches; callers assert against that.
  static Asset* entry_of(const Asset_List& year, const char* number) {
    for (int i = 0; i < year.size(); ++i) {
      if (year.at(i)->id() == pack_asset_id(number)) return year.at(i);
    }
    return nullptr;
  }

  Output_Capture capture;
  std::string console;
  std::string log;
};

TEST_F(Audited_Documents_Feed_Test, WritesNoLine) {
  EXPECT_EQ(console, "");
  EXPECT_EQ(log, "");
}

TEST_F(Audited_Documents_Feed_Test, StoresEveryYearWithItsEntriesAndRate) {
  // Stored years line up with statements by index, so stored year i must be 1999 + i.
  ASSERT_EQ(audited_documents->size(), 24u);
  for (std::size_t i = 0; i < audited_documents->size(); ++i) {
    const Asset_List& year = *(*audited_documents)[i];
    const Statement& s = statements[i];
    EXPECT_EQ(year.year(), s.year);
    // Headings are stored as entries too, so a year holds entries items, e.g. 29 for 2019, not
    // just its 27 amount lines.
    EXPECT_EQ(static_cast<std::size_t>(year.size()), s.entries) << s.year;
    EXPECT_EQ(year.title, "Audited Assets") << s.year;
    const Fields header = fields_of(s.header);
    // The header rate is a percentage, so 2019's 2.4 is stored as 0.024.
    EXPECT_DOUBLE_EQ(year.inflation, std::stod(header[2]) / 100.0) << s.year;
  }
}

// Entries read from the lines the text calls out: names as written, amounts
// as written (also where the funds do not add up), subcategory numbers as amounts.
TEST_F(Audited_Documents_Feed_Test, ReadsTheTellingRowsAsWritten) {
  // amounts() index 0 is operating, 1 replacement and 2 total. Headings read as three zeros.
  // 2005's clubhouse total stays 179644 although its funds sum to 179624. Of these cases only
  // 840.001.00 and 840.002.00 are expected to be subcategories.
  const struct {
    int year;
    const char* number;
    const char* input_name;
    double operating, replacement, total;
    bool subcategory;
  } cases[] = {
      {1999, "500.000.00", "Revenue", 0, 0, 0, false},
      {2021, "500.000.00", "Revenues ", 0, 0, 0, false},
      {2021, "600.000.00", "Expenses ", 0, 0, 0, false},
      {1999, "560.000.01", "(less) transfer to reserves for major repairs and replacements ", -58777, 0, -58777, false},
      {1999, "840.001.00", "Repairs", 22220, 0, 22220, true},
      {2011, "840.002.00", "Custodial", 8027, 0, 8027, true},
      {2005, "920.000.07", "Clubhouse remodel", 146369, 33255, 179644, false},
      {2018, "840.006.03", "Pool/spa services", 41311, 6882, 48173, false},
      {2010, "550.000.03", "Interest", 0, 6518, 6518, false},
      {2012, "550.000.03", "Interest  income", 0, 2470, 2470, false},
  };
  ASSERT_EQ(audited_documents->size(), 24u);
  for (const auto& c : cases) {
    // The year index is c.year - 1999 because the stored years run from 1999 in order.
    Asset* asset = entry_of(*(*audited_documents)[c.year - 1999], c.number);
    ASSERT_NE(asset, nullptr) << c.year << " " << c.number;
    EXPECT_EQ(asset->input_name(), c.input_name) << c.year << " " << c.number;
    EXPECT_EQ(asset->amounts()[0], c.operating) << c.year << " " << c.number;
    EXPECT_EQ(asset->amounts()[1], c.replacement) << c.year << " " << c.number;
    EXPECT_EQ(asset->amounts()[2], c.total) << c.year << " " << c.number;
    EXPECT_EQ(asset->is_subcategory(), c.subcategory) << c.year << " " << c.number;
  }
}

}  // namespace
