/*
 * Tests Budget_Analysis on small year documents built in the stores. It covers the band test of
 * each amount, the merge by asset number with its added and deleted assets, the section headings,
 * the text summary in detail and summary form, the missing-year errors and the colon-separated
 * lines. The fixture resets the stores, settings and summary flag around every test and installs a
 * 2% reserve-study rate. compare_audited runs only the merge over the first two audited documents
 * and keeps the analysis so its counts can be read. text_of runs a whole report of one kind from
 * 2000. events_of reduces merge text to short event strings.
 */
#include "reports/budget_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_commands.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "core/text_fields.h"
#include "reports/forensic_report.h"
#include "reports/print.h"
#include "reports/report_test_support.h"

namespace {

// The eight column widths the fixture's text printer is built with.
const int widths[8] = {10, 16, 38, 3, 3, 13, 13, 13};

// The unaudited rate is never read: the analyses take the reserve-study rate.
void add_rates(double cpi, double rda) { inflation_rates = {rate_row(2000, cpi, rda, 0.09)}; }

// Blocks of the comparison text (separated by empty lines) as events:
// "= n" a compared pair, "- n" / "+ n" a deleted / added asset.
std::vector<std::string> events_of(const std::string& text) {
  // A block is the run of non-empty lines up to an empty one. The extra newline gives the text a
  // closing empty line, so its last block is flushed too.
  std::vector<std::string> events;
  std::vector<std::string> block;
  for (const std::string& line : lines_of(text + "\n")) {
    if (!line.empty()) {
      // Section headings stand alone on their lines and are dropped, so they never become the
      // first line of a block.
      if (line != "Revenue" && line != "Expense") block.push_back(line);
      continue;
    }
    if (block.empty()) continue;
    // The first ten characters of the first field of the block's first line, the asset number such
    // as 505.000.01.
    const std::string number = squeezed(block.front())[0].substr(0, 10);
    // one_sided ends its block with the row name and section, which is how deleted and added
    // blocks are told apart. Every other block is a compared pair.
    if (block.back().rfind("Deleted Asset(s)", 0) == 0)
      events.push_back("- " + number);
    else if (block.back().rfind("Added Asset(s)", 0) == 0)
      events.push_back("+ " + number);
    else
      events.push_back("= " + number);
    block.clear();
  }
  return events;
}

// Each test starts and ends with empty stores, default settings and detail output, so no state
// leaks between tests.
class Budget_Analysis_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    // The analysis takes its rate from the 0.02, and the -0.004 shows up as the Consumer Price
    // Index in the heading block.
    add_rates(-0.004, 0.02);
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    Report_Commands::reset_settings();
    reset_stores();
  }

  static void add_audited_names() {
    // The names the audited lines are looked up in. A line's printed name comes from here, not
    // from the line itself.
    add_names(audited_name_list, audited_name_map,
              {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Fees", "505.000.02:Late fees",
               "505.000.03:Interest", "505.000.04:Laundry", "505.000.05:Rentals", "505.000.06:Parking",
               "600.000.00:Expenses", "840.000.00:Maintenance", "840.002.00:Custodial", "840.002.01:Janitorial",
               "860.000.00:Utilities", "860.000.01:Electricity", "860.000.02:Gas", "860.000.03:Water"});
  }

  // The comparison of the first two audited years as text, the analysis kept
  // for its counts.
  struct Compared {
    std::string text;
    Budget_Analysis* analysis;
  };
  // The settings, owner and analysis live in the fixture, so the returned analysis pointer stays
  // valid after the call.
  Compared compare_audited() {
    settings.reset(new Forensic_Report(true));
    settings->set_band(2000);
    owner.reset(new Audited_Forensic_Report(*settings));
    analysis.reset(new Budget_Analysis(*settings, *owner));
    std::ostringstream out;
    PrintText printer(widths, OReport::is_summary_only(), 3, out);
    // The first two audited documents are passed straight to compare_years, with no year lookup.
    analysis->compare_years(printer, *audited_documents->at(0), *audited_documents->at(1));
    return Compared{out.str(), analysis.get()};
  }

  // The whole analysis of 2000 to 2001 of one kind.
  template <class Kind>
  static std::string text_of() {
    // The objects live only inside the call. Just the text comes back.
    Forensic_Report band(true);
    band.set_band(2000);
    Kind report(band);
    std::ostringstream out;
    report.text_report(2000, out);
    return out.str();
  }

  std::unique_ptr<Forensic_Report> settings;
  std::unique_ptr<OReport> owner;
  std::unique_ptr<Budget_Analysis> analysis;
};

// One pair per case at rate 2% and band 5%: the issue lines in order.
TEST_F(Budget_Analysis_Test, EachComponentAgainstTheBand) {
  struct Case {
    const char* earlier;
    const char* later;
    std::vector<std::string> issues;
  };
  const Case cases[] = {
      {"1000:100:1100", "1000:200:1200",
       {"Operating costs unchanged", "Replacement fund too high difference is $100.00",
        "Cost too high difference is $100.00"}},
      {"0:0:0", "0:0:0", {"Total costs unchanged"}},
      {"100:50:150", "100:50:150", {"Total costs unchanged"}},
      {"1000:0:1000", "900:0:900",
       {"Operating fund too low difference is $-100.00", "Cost too low difference is $-100.00"}},
      {"1000:0:1000", "1020:0:1020", {}},
      {"1000:0:1000", "969:0:969", {}},
      {"0:1000:1000", "0:1300:1300",
       {"Replacement fund too high difference is $300.00", "Cost too high difference is $300.00"}},
      {"500:1000:1500", "600:500:1100",
       {"Operating fund too high difference is $100.00", "Replacement fund too low difference is $-500.00",
        "Cost too low difference is $-400.00"}},
      {"700:300:1000", "700:300:1050", {"Operating costs unchanged", "Replacement costs unchanged"}},
      {"700:300:1000", "714:306:1000", {"Totals costs unchanged"}},
      {"0:0:0", "10:0:10",
       {"Operating fund too high difference is $10.00", "Cost too high difference is $10.00"}},
      // Against last year's amount below zero, inflated to -1,020, each
      // amount is on its own side of it.
      {"-1000:0:-1000", "-900:0:-900",
       {"Operating fund too high difference is $100.00", "Cost too high difference is $100.00"}},
      {"-1000:0:-1000", "-1010:0:-1010", {}},
      {"-1000:0:-1000", "-1200:0:-1200",
       {"Operating fund too low difference is $-200.00", "Cost too low difference is $-200.00"}},
      {"-1000:0:-1000", "500:0:500",
       {"Operating fund too high difference is $1,500.00", "Cost too high difference is $1,500.00"}},
      {"-0:0:-0", "10:0:10",
       {"Operating fund too high difference is $10.00", "Cost too high difference is $10.00"}},
  };
  // The stores are reset for each case because add_audited_year appends to the documents.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.earlier) + " to " + c.later);
    reset_stores();
    add_rates(-0.004, 0.02);
    add_audited_names();
    const std::string earlier = std::string("505.000.01:Dues:") + c.earlier;
    const std::string later = std::string("505.000.01:Dues:") + c.later;
    // Each year holds the revenue heading and one item. The heading pair is skipped by
    // is_compared, so only the item is compared.
    add_audited_year(2000, {"500.000.00:Revenue", earlier.c_str()});
    add_audited_year(2001, {"500.000.00:Revenue", later.c_str()});
    const Compared compared = compare_audited();
    std::vector<std::string> expected;
    // With no issue, compare_pair prints nothing, not even the section heading, so the text is
    // empty.
    if (!c.issues.empty()) {
      // The heading first, then the later year's line and then the earlier one's. at(1) is the
      // item after the heading.
      expected = {"Revenue", audited_documents->at(1)->at(1)->standard_report_line(),
                  audited_documents->at(0)->at(1)->standard_report_line()};
      expected.insert(expected.end(), c.issues.begin(), c.issues.end());
      expected.push_back("");
    }
    EXPECT_EQ(lines_of(compared.text), expected);
    // Every case compares exactly the one item pair.
    EXPECT_EQ(compared.analysis->issue_count(3), 1);
    // Each issue line counts once toward the issue total. For example, the first case gives 3.
    EXPECT_EQ(compared.analysis->issue_count(4), static_cast<int>(c.issues.size()));
  }
}

TEST_F(Budget_Analysis_Test, PairLinesShowTheLaterYearFirst) {
  add_audited_names();
  // The printed name is Fees, from the name list, not the Dues of the input line.
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000:100:1100"});
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000:200:1200"});
  EXPECT_EQ(compare_audited().text,
            "Revenue\n"
            "505.000.01 Fees                                         $1,000.00       $200.00     $1,200.00\n"
            "505.000.01 Fees                                         $1,000.00       $100.00     $1,100.00\n"
            "Operating costs unchanged\n"
            "Replacement fund too high difference is $100.00\n"
            "Cost too high difference is $100.00\n"
            "\n");
}

// Both lists run to their ends; added and deleted assets sit where their
// numbers fall, in the section of their number, headings of one year only
// included. Each section heading comes once, before its first pair.
TEST_F(Budget_Analysis_Test, MergeByNumberWithSectionsFromTheNumbers) {
  add_audited_names();
  // The custodial line sits on a subcategory number and carries amounts, so as an audited line it
  // is compared.
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Dues:1000:100:1100",
                          "505.000.02:Late:50::50", "505.000.03:Interest:30::30", "600.000.00:Expenses",
                          "840.002.00:Custodial:8000::8000", "840.002.01:Janitor:500::500",
                          "860.000.01:Power:1000::1000", "860.000.03:Water:70::70"});
  // The later year starts out of order with 860.000.02. The sort in compare_years places it among
  // the expenses.
  add_audited_year(2001, {"860.000.02:Gas:40::40", "500.000.00:Revenue", "505.000.01:Dues:1000:200:1200",
                          "505.000.02:Late:50::50", "505.000.04:Laundry:20::20", "600.000.00:Expenses",
                          "840.002.00:Custodial:9000::9000", "840.002.01:Janitor:490::490",
                          "860.000.01:Power:900::900"});
  const Compared compared = compare_audited();
  EXPECT_EQ(events_of(compared.text),
            (std::vector<std::string>{"- 505.000.00", "= 505.000.01", "= 505.000.02", "- 505.000.03",
                                      "+ 505.000.04", "= 840.002.00", "= 860.000.01", "+ 860.000.02",
                                      "- 860.000.03"}));
  const std::vector<std::string> lines = lines_of(compared.text);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Revenue"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Expense"), 1);
  EXPECT_NE(compared.text.find("Deleted Asset(s) Revenue\n\n"), std::string::npos);
  EXPECT_NE(compared.text.find("Added Asset(s) Expense\n\n"), std::string::npos);
  // Compared: dues, late fees, the custodial amount line, janitor (moved
  // within the band, so not printed), power.
  EXPECT_EQ(compared.analysis->issue_count(3), 5);
  // Added are 505.000.04 and 860.000.02. Deleted are 505.000.00, 505.000.03 and 860.000.03.
  EXPECT_EQ(compared.analysis->issue_count(5), 2);
  EXPECT_EQ(compared.analysis->issue_count(6), 3);
  // Three for dues, one each for late fees and the five one-sided assets,
  // two each for custodial and power.
  EXPECT_EQ(compared.analysis->issue_count(4), 13);
  // Last year's revenue: dues 1,000/100/1,100, late fees 50 and the deleted interest 30, so
  // 1,080/100/1,180.
  EXPECT_EQ(compared.analysis->last_year_total(0), Cost_Triple(1080, 100, 1180));
  EXPECT_EQ(compared.analysis->this_year_total(0), Cost_Triple(1070, 200, 1270));
  // Expense totals: 8,000 + 500 + 1,000 + 70 = 9,570 last year, and 9,000 + 490 + 900 + the added
  // gas 40 = 10,430 this year.
  EXPECT_EQ(compared.analysis->last_year_total(1), Cost_Triple(9570, 0, 9570));
  EXPECT_EQ(compared.analysis->this_year_total(1), Cost_Triple(10430, 0, 10430));
}

// The cases a walk of a fixed number of steps gets wrong: every asset both
// years hold is compared, every other one reported.
TEST_F(Budget_Analysis_Test, MergeCases) {
  struct Case {
    std::vector<std::string> earlier;
    std::vector<std::string> later;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {{"01", "02", "03", "04"}, {"01", "03", "04", "05"}, {"= 01", "- 02", "= 03", "= 04", "+ 05"}},
      {{"01", "02", "03", "05"}, {"01", "03", "04", "05", "06"}, {"= 01", "- 02", "= 03", "+ 04", "= 05", "+ 06"}},
      {{}, {"01", "02"}, {"+ 01", "+ 02"}},
      {{"01", "02"}, {}, {"- 01", "- 02"}},
      {{"01", "02", "03"}, {"04", "05"}, {"- 01", "- 02", "- 03", "+ 04", "+ 05"}},
      {{"05", "06"}, {"01", "05"}, {"+ 01", "= 05", "- 06"}},
  };
  for (const Case& c : cases) {
    reset_stores();
    add_rates(-0.004, 0.02);
    add_names(audited_name_list, audited_name_map,
              {"505.000.01:One", "505.000.02:Two", "505.000.03:Three", "505.000.04:Four", "505.000.05:Five",
               "505.000.06:Six"});
    std::vector<std::string> expected;
    // The short numbers are widened, so "= 01" becomes "= 505.000.01".
    for (const std::string& event : c.events) expected.push_back(event.substr(0, 2) + "505.000." + event.substr(2));
    Document_List* documents = audited_documents;
    int year = 2000;
    for (const std::vector<std::string>* items : {&c.earlier, &c.later}) {
      // A year with no lines at all. Its assets are added directly below, without a heading.
      Asset_List* document = add_audited_year(year++, {});
      for (const std::string& item : *items) {
        Name_Record* record = audited_name_map.at(pack_asset_id("505.000." + item));
        // Every asset carries the same 10:0:10 in both years, so each pair raises "Total costs
        // unchanged" and prints a block that shows up as "=".
        document->add(new Audited_Asset(record, "x", 10, 0, 10));
      }
    }
    ASSERT_EQ(documents->size(), 2u);
    const Compared compared = compare_audited();
    EXPECT_EQ(events_of(compared.text), expected) << compared.text;
  }
}

TEST_F(Budget_Analysis_Test, ExpenseCategoryOfOneYearOnly) {
  add_audited_names();
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "600.000.00:Expenses",
                          "860.000.01:Power:1000::1000"});
  // The later year has no expense heading. The 860 line still counts as expense because sections
  // come from the number.
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "860.000.01:Power:1000::1000"});
  const Compared compared = compare_audited();
  EXPECT_EQ(events_of(compared.text), (std::vector<std::string>{"= 505.000.01", "- 600.000.00", "= 860.000.01"}));
  EXPECT_NE(compared.text.find("Deleted Asset(s) Expense\n"), std::string::npos);
  // Only the power line makes up this year's expense, 1,000. The deleted heading adds nothing.
  EXPECT_EQ(compared.analysis->this_year_total(1), Cost_Triple(1000, 0, 1000));
  EXPECT_EQ(compared.analysis->this_year_total(0), Cost_Triple(1000, 0, 1000));
}

// Summary output drops the pairs but keeps the added and deleted assets.
TEST_F(Budget_Analysis_Test, SummaryKeepsAddedAndDeletedAssets) {
  add_audited_names();
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "505.000.03:Interest:30::30"});
  // Dues are equal in both years, which raises code 13 but is not printed in summary output.
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "505.000.04:Laundry:20::20"});
  OReport::set_summary_only(true);
  const Compared compared = compare_audited();
  EXPECT_EQ(events_of(compared.text), (std::vector<std::string>{"- 505.000.03", "+ 505.000.04"}));
  const std::vector<std::string> lines = lines_of(compared.text);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Revenue"), 0);
  EXPECT_EQ(compared.analysis->issue_count(13), 1);
  // One deleted, one added and one unchanged.
  EXPECT_EQ(compared.analysis->issue_count(4), 3);
}

// The whole text of a budget pair that moved with inflation: the banner,
// the heading block with a negative price index, the summary whose empty
// replacement column has no base and whose Total column is the budget
// amount, and no issue table.
TEST_F(Budget_Analysis_Test, SummaryOfBudgetsWithoutIssues) {
  add_names(unaudited_name_list, unaudited_name_map,
            {"500.000.00:Revenue", "505.000.01:Fees", "600.000.00:Expenses", "860.000.01:Electricity"});
  // Unaudited lines carry one amount. Both items rise by exactly the 2% rate, so no issue is
  // raised.
  add_unaudited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000", "600.000.00:Expenses", "860.000.01:Power:100"});
  add_unaudited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1020", "600.000.00:Expenses", "860.000.01:Power:102"});
  // The Total column repeats the operating amount, and 900 to 918 is 2.00%. The replacement column
  // is zero both years, so it has no base and shows n/a.
  EXPECT_EQ(text_of<Unaudited_Forensic_Report>(),
            "                                      Tarnwelden Homeowners Association\n"
            "                                          UnAudited Forensic Report\n"
            "                                               For 2000 to 2001\n"
            "\f 2000 - 2001 Forensic Report Analysis Summary\n"
            "     Estimated inflation  2%\n"
            "     Consumer Price Index -0.4%\n"
            "     Error band +/- 5%\n"
            "\n"
            "                            Operating      Replacement\n"
            "                              Fund            Fund           Total\n"
            "Revenue            2000      $1,000.00           $0.00       $1,000.00\n"
            "Revenue            2001      $1,020.00           $0.00       $1,020.00\n"
            "\n"
            "Expense            2000        $100.00           $0.00         $100.00\n"
            "Expense            2001        $102.00           $0.00         $102.00\n"
            "\n"
            "revenue - expense  2000        $900.00           $0.00         $900.00\n"
            "revenue - expense  2001        $918.00           $0.00         $918.00\n"
            "\n"
            "                                 Comparing revenue - expense\n"
            "                            Operating      Replacement\n"
            "                              Fund            Fund           Total\n"
            "             Difference         $18.00           $0.00          $18.00\n"
            "     percent difference           2.00%            n/a%           2.00%\n"
            "\n"
            "Total Assets 2\n"
            "Total Issues 0\n"
            "\n"
            "No issues found\n");
}

// No pair compared: the shares of the issue table have no base either.
TEST_F(Budget_Analysis_Test, SummaryWithAddedAndDeletedOnly) {
  add_audited_names();
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000"});
  // Nothing is held by both years, so no pair is compared and Total Assets is 0.
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.02:Late:500::500"});
  const std::string text = text_of<Audited_Forensic_Report>();
  const std::string summary = text.substr(text.find("                            Operating"));
  // 1,000 to 500 is -50.00%. The issues per asset and each share have a zero base and show n/a.
  EXPECT_EQ(summary,
            "                            Operating      Replacement\n"
            "                              Fund            Fund           Total\n"
            "Revenue            2000      $1,000.00           $0.00       $1,000.00\n"
            "Revenue            2001        $500.00           $0.00         $500.00\n"
            "\n"
            "Expense            2000          $0.00           $0.00           $0.00\n"
            "Expense            2001          $0.00           $0.00           $0.00\n"
            "\n"
            "revenue - expense  2000      $1,000.00           $0.00       $1,000.00\n"
            "revenue - expense  2001        $500.00           $0.00         $500.00\n"
            "\n"
            "                                 Comparing revenue - expense\n"
            "                            Operating      Replacement\n"
            "                              Fund            Fund           Total\n"
            "             Difference       $-500.00           $0.00        $-500.00\n"
            "     percent difference         -50.00%            n/a%         -50.00%\n"
            "\n"
            "Total Assets 0\n"
            "Total Issues 2\n"
            "\n"
            "Issues/Asset n/a\n"
            "\n"
            "count      %   Description \n"
            "    1   n/a%   Added Asset(s)\n"
            "    1   n/a%   Deleted Asset(s)\n"
            "\n");
}

TEST_F(Budget_Analysis_Test, SummaryOutputListsEveryCode) {
  add_audited_names();
  // Late fees and interest stay the same, dues rise 20%, laundry is deleted and rentals added.
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "505.000.02:Late:50::50",
                          "505.000.03:Interest:10::10", "505.000.04:Laundry:30::30"});
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1200::1200", "505.000.02:Late:50::50",
                          "505.000.03:Interest:10::10", "505.000.05:Rentals:5::5"});
  OReport::set_summary_only(true);
  const std::string text = text_of<Audited_Forensic_Report>();
  // Three pairs are compared. The dues raise operating and cost too high, and their replacement
  // column, zero in both years, raises nothing. Late fees and interest give the two unchanged. So
  // 6 issues over 3 assets give 2.00, and 1 of 3 gives 33.33%.
  EXPECT_EQ(text.substr(text.find("Total Assets")),
            "Total Assets 3\n"
            "Total Issues 6\n"
            "\n"
            "Issues/Asset 2.00\n"
            "\n"
            "count      %   Description \n"
            "    1 33.33%   Added Asset(s)\n"
            "    1 33.33%   Deleted Asset(s)\n"
            "    1 33.33%   Operating fund too high\n"
            "    0  0.00%   Operating fund too low\n"
            "    0  0.00%   Replacement fund too high\n"
            "    0  0.00%   Replacement fund too low\n"
            "    1 33.33%   Cost too high\n"
            "    0  0.00%   Cost too low\n"
            "    2 66.67%   Total costs unchanged\n"
            "    0  0.00%   Operating costs unchanged\n"
            "    0  0.00%   Replacement costs unchanged\n"
            "    0  0.00%   Totals costs unchanged\n"
            "\n");
}

// Revenue - expense of last year (dA) against this year's (dB): the change
// is measured against the size of dA, so a deepening deficit falls and a
// shrinking one rises. The middle column is 0 in both years.
TEST_F(Budget_Analysis_Test, PercentDifferenceOfRevenueMinusExpense) {
  struct Case {
    const char* earlier_revenue;
    const char* earlier_expense;
    const char* later_revenue;
    const char* later_expense;
    const char* percent;
  };
  const Case cases[] = {
      {"1000", "100", "1020", "102", "2.00"},            // 900 to 918
      {"1000", "100", "900", "100", "-11.11"},           // 900 to 800
      {"100", "9475", "100", "16030", "-69.92"},         // -9,375 to -15,930
      {"100", "1100", "100", "600", "50.00"},            // -1,000 to -500
      {"100", "3810", "8260", "100", "319.95"},          // -3,710 to 8,160
      {"100", "1100", "500", "500", "100.00"},           // -1,000 to 0
      {"1100", "100", "500", "500", "-100.00"},          // 1,000 to 0
      {"500", "500", "600", "100", "n/a"},               // 0 to 500
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.earlier_revenue) + " - " + c.earlier_expense + " to " + c.later_revenue + " - " +
                 c.later_expense);
    reset_stores();
    add_rates(-0.004, 0.02);
    add_audited_names();
    // One item with its amount in the operating and total columns and an empty replacement column.
    auto line = [](const char* number, const char* amount) {
      return std::string(number) + ":x:" + amount + "::" + amount;
    };
    const std::string years[2][2] = {{line("505.000.01", c.earlier_revenue), line("860.000.01", c.earlier_expense)},
                                     {line("505.000.01", c.later_revenue), line("860.000.01", c.later_expense)}};
    for (int k = 0; k < 2; ++k)
      add_audited_year(2000 + k, {"500.000.00:Revenue", years[k][0].c_str(), "600.000.00:Expenses",
                                  years[k][1].c_str()});
    std::string expected = "     percent difference";
    // The columns in order are operating, replacement and total. Replacement has a zero base both
    // years, and the total equals the operating amount.
    for (const char* column : {c.percent, "n/a", c.percent}) {
      append_right(expected, column, 15);
      expected += '%';
    }
    const std::vector<std::string> lines = lines_of(text_of<Audited_Forensic_Report>());
    // The row is searched among all lines of the whole report.
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
  }
}

// Budgets whose expense section has an added and a deleted line but no
// compared line with issues: in the detail form the Expense heading still
// comes before those blocks, not the Revenue one alone above them; the
// summary form prints no heading, each block naming its section.
TEST_F(Budget_Analysis_Test, EachBlockStandsUnderItsOwnSection) {
  add_names(unaudited_name_list, unaudited_name_map,
            {"500.000.00:Revenue", "505.000.01:Fees", "600.000.00:Expenses", "860.000.01:Electricity",
             "860.000.02:Gas", "860.000.03:Water"});
  add_unaudited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000", "600.000.00:Expenses",
                            "860.000.01:Power:100", "860.000.03:Water:70"});
  add_unaudited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1200", "600.000.00:Expenses",
                            "860.000.01:Power:102", "860.000.02:Gas:40"});
  // Added and deleted unaudited lines print their single amount, and each block closes with its
  // section.
  const std::string added_and_deleted =
      "860.000.02 Gas                                             $40.00 \n"
      "Added Asset(s) Expense\n"
      "\n"
      "860.000.03 Water                                           $70.00 \n"
      "Deleted Asset(s) Expense\n"
      "\n";
  struct Case {
    bool summary_only;
    std::string comparison;
  };
  const Case cases[] = {
      {false,
       "Revenue\n"
       "505.000.01 Fees                                         $1,200.00 \n"
       "505.000.01 Fees                                         $1,000.00 \n"
       "Operating fund too high difference is $200.00\n"
       "\n"
       "Expense\n" +
           added_and_deleted},
      {true, added_and_deleted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary_only ? "summary" : "detail");
    OReport::set_summary_only(c.summary_only);
    const std::string text = text_of<Unaudited_Forensic_Report>();
    const std::string banner_end = "For 2000 to 2001\n";
    // The slice between the banner and the form feed that opens the heading block holds only the
    // comparison.
    const std::size_t start = text.find(banner_end) + banner_end.size();
    EXPECT_EQ(text.substr(start, text.find('\f') - start), c.comparison);
  }
}

TEST_F(Budget_Analysis_Test, AMissingYearIsAnErrorLine) {
  add_audited_names();
  add_audited_year(2000, {"500.000.00:Revenue"});
  Forensic_Report settings(true);
  settings.set_band(2000);
  Audited_Forensic_Report owner(settings);
  Budget_Analysis analysis(settings, owner);
  std::ostringstream out;
  Output_Capture capture;
  // 1999 lacks the earlier year and 2000 lacks the later one. Both calls only log, so out stays
  // empty.
  analysis.print_text(1999, out);
  analysis.print_text(2000, out);
  EXPECT_EQ(analysis.csv_lines(2000), nullptr);
  // csv_lines logs through log_line, so its line has no [ERROR] prefix.
  EXPECT_EQ(capture.console(),
            "[ERROR] Forensic Report: from year 1999 report does not exist.\n"
            "[ERROR] Forensic Report:  to year 2001 report does not exist.\n"
            "Forensic Report:  to year 2001 report does not exist.\n");
  EXPECT_EQ(out.str(), "");
}

// The colon-separated form no command runs: revenue - expense against last
// year's, then each count against the assets compared.
TEST_F(Budget_Analysis_Test, ColonSeparatedSummary) {
  add_audited_names();
  add_audited_year(2000, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "600.000.00:Expenses",
                          "860.000.01:Power:200::200"});
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "600.000.00:Expenses",
                          "860.000.01:Power:100::100"});
  OReport::set_summary_only(true);
  Forensic_Report settings(true);
  settings.set_band(2000);
  Audited_Forensic_Report owner(settings);
  Budget_Analysis analysis(settings, owner);
  std::unique_ptr<std::vector<std::string>> lines(analysis.csv_lines(2000));
  ASSERT_NE(lines, nullptr);
  // Revenue - expense is 900 this year against 800 last year, so 112.50. Replacement is 0 against
  // 0, so n/a. Then codes 3 to 16 are each against the 2 compared assets: 3 issues give 150.00,
  // the lower power raises operating and cost too low, and the equal dues raise total costs
  // unchanged.
  EXPECT_EQ(*lines, (std::vector<std::string>{"900:112.50:", "900:112.50:", "0:n/a:", "2:100.00:", "3:150.00:",
                                              "0:0.00:", "0:0.00:", "0:0.00:", "1:50.00:", "0:0.00:", "0:0.00:",
                                              "0:0.00:", "1:50.00:", "1:50.00:", "0:0.00:", "0:0.00:", "0:0.00:"}));
  EXPECT_EQ(*analysis.row_titles(), budget_analysis_rows);
  // This report has no header line for its colon-separated form.
  EXPECT_EQ(analysis.csv_header(), nullptr);
}

}  // namespace
