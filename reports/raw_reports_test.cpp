/*
 * Tests for the raw reports: each test loads a name map and one or more year documents into the
 * shared stores, runs a text or colon-separated report for a report year, and compares the output
 * rows and captured console lines with expected text. A report year reads the document of the
 * following year: report year 2000 prints "2000" in its heading but logs the FSM run for document
 * 2001. Output rows are compared after the page heading, which takes six lines for the audited and
 * unaudited reports and seven for the reserve study.
 */
#include "reports/raw_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"
#include "reports/report_texts.h"

namespace {

// The stores and the summary-only setting are shared by every report, so the fixture resets them
// around each test.
class Raw_Reports_Test : public ::testing::Test {
 protected:
  // Loads the audited name map and a 2001 document whose records are deliberately out of number
  // order, so every audited test also checks the sort.
  void SetUp() override {
    reset_stores();
    // The map holds 841.000.01 and 841.000.02 without their category 841.000.00; only the
    // missing-category test puts those numbers in a document.
    add_names(audited_name_list, audited_name_map,
              {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Homeowners Association Fees",
               "550.000.00:Other Income", "550.000.03:Interest", "600.000.00:Expenses", "840.000.00:Maintenance",
               "840.001.00:Repairs", "840.001.01:Building repairs", "840.002.00:Custodial",
               "840.002.01:Janitorial", "841.000.01:Orphan", "841.000.02:Orphan two", "860.000.00:Utilities", "860.000.04:Electricity"});
    // Record order on purpose: the report sorts by number.
    add_audited_year(2001, {"600.000.00:Expenses", "860.000.04:Electric:200::200", "500.000.00:Revenue",
                            "840.002.01:Janitor:500::500", "505.000.01:Member assessments:442500::442500",
                            "840.002.00:Custodial:8027::8027", "550.000.03:Interest::6518:6518",
                            "840.001.01:Bldg:1000::1000"});
  }
  void TearDown() override {
    // Summary-only is set through OReport for all reports, so a test that fails before turning it
    // off must not leave later tests in summary mode.
    OReport::set_summary_only(false);
    reset_stores();
  }
};

// Expected rows of the 2001 document. The 505, 550, 840 and 860 headings are raised from the name
// map because the document lacks them. Custodial keeps its own 8,027 and adds Janitor's 500,
// giving a subtotal of 8,527. The expense total is 1,000 + 8,527 + 200 = 9,727, and the excess is
// 449,018 - 9,727 = 439,291.
const std::vector<std::string> audited_2001_rows = {
    "500 Revenue",
    "505 Assessments",
    "505.000.01 Member assessments $442,500.00 $0.00 $442,500.00",
    "Assessments Total $442,500.00 $0.00 $442,500.00",
    "550 Other Income",
    "550.000.03 Interest $0.00 $6,518.00 $6,518.00",
    "Other Income Total $0.00 $6,518.00 $6,518.00",
    "Revenue Total $442,500.00 $6,518.00 $449,018.00",
    "600 Expenses",
    "840 Maintenance",
    "",
    "840.001 Repairs",
    "840.001.01 Bldg $1,000.00 $0.00 $1,000.00",
    "Repairs Subtotal $1,000.00 $0.00 $1,000.00",
    "",
    "840.002 Custodial $8,027.00 $0.00 $8,027.00",
    "840.002.01 Janitor $500.00 $0.00 $500.00",
    "Custodial Subtotal $8,527.00 $0.00 $8,527.00",
    "Maintenance Total $9,527.00 $0.00 $9,527.00",
    "860 Utilities",
    "860.000.04 Electric $200.00 $0.00 $200.00",
    "Utilities Total $200.00 $0.00 $200.00",
    "Expense Total $9,727.00 $0.00 $9,727.00",
    "Excess(deficiency) Total $432,773.00 $6,518.00 $439,291.00",
};

// With the name flag on, rows show the names written in the document ("Member assessments",
// "Bldg") instead of the map's names.
TEST_F(Raw_Reports_Test, AuditedYearWithRaisedHeadingsAndASubcategoryAmount) {
  Audited_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  // Copies the stored record order before the run so it can be compared afterwards.
  const std::vector<Asset*> document_order = *(*audited_documents)[0]->assets();
  report.text_report(2000, out);
  // The report sorts a copy: the stored document keeps its record order.
  EXPECT_EQ(*(*audited_documents)[0]->assets(), document_order);
  std::vector<std::string> expected = lines_of(audited_report_banner);
  // The banner's last line ends with the report year, not the document year.
  expected.back() += "2000";
  for (const std::string& line : lines_of(audited_report_detail_heading)) expected.push_back(line);
  const std::vector<std::string> text = lines_of(out.str());
  ASSERT_GT(text.size(), expected.size());
  // The first six lines are the banner followed by the detail heading.
  EXPECT_EQ(std::vector<std::string>(text.begin(), text.begin() + 6), expected);
  const std::vector<std::string> rows = squeezed(out.str());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.end()), audited_2001_rows);
  // The log lines name the document year and the report's name; the trailing empty line comes from
  // the "\n" added to the end message.
  EXPECT_EQ(capture.console(), "Start of FSM for 2001 Audited_Normal_Report\nEnd of FSM for Audited_Normal_Report\n\n");
}

// Name flag off means standard names from the map. In summary mode only the total and subtotal
// lines are left under the summary heading.
TEST_F(Raw_Reports_Test, StandardNamesAndSummary) {
  Audited_Report report(false);
  OReport::set_summary_only(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2000, out);
  const std::vector<std::string> text = lines_of(out.str());
  EXPECT_EQ(text[5], lines_of(audited_report_summary_heading)[2]);
  const std::vector<std::string> rows = squeezed(out.str());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.end()),
            (std::vector<std::string>{"Assessments Total $442,500.00 $0.00 $442,500.00",
                                      "Other Income Total $0.00 $6,518.00 $6,518.00",
                                      "Revenue Total $442,500.00 $6,518.00 $449,018.00",
                                      "Repairs Subtotal $1,000.00 $0.00 $1,000.00",
                                      "Custodial Subtotal $8,527.00 $0.00 $8,527.00",
                                      "Maintenance Total $9,527.00 $0.00 $9,527.00",
                                      "Utilities Total $200.00 $0.00 $200.00", "Expense Total $9,727.00 $0.00 $9,727.00",
                                      "Excess(deficiency) Total $432,773.00 $6,518.00 $439,291.00"}));
  // The same report object is run again with summary off, which shows the setting is read on each
  // run.
  OReport::set_summary_only(false);
  std::ostringstream full;
  report.text_report(2000, full);
  // The standard name "Janitorial" replaces the document's "Janitor", and "Janitor " must not
  // appear anywhere in the output.
  EXPECT_NE(full.str().find("840.002.01 Janitorial "), std::string::npos);
  EXPECT_NE(full.str().find(" Custodial "), std::string::npos);
  EXPECT_EQ(full.str().find("Janitor "), std::string::npos);
}

// Every colon-separated line has exactly five colons, whether it is a heading, item, blank or
// total line. Heading lines leave their amounts empty, while item lines write zero as 0.
TEST_F(Raw_Reports_Test, ColonSeparatedYear) {
  Audited_Report report(true);
  Output_Capture capture;
  // The caller owns the returned vector, so it is held in a unique_ptr.
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2000));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->front(), ":::::");
  EXPECT_EQ((*lines)[1], "500:Revenue::::");
  EXPECT_EQ((*lines)[4], "505.000.01:Member assessments:442500:0:442500:");
  EXPECT_EQ((*lines)[16], "840.001:Repairs::::");
  EXPECT_EQ((*lines)[17], "840.001.01:Bldg:1000:0:1000:");
  // The Custodial subcategory line keeps its own amount in the colon-separated output as well.
  EXPECT_EQ((*lines)[20], "840.002:Custodial:8027:0:8027:");
  EXPECT_EQ(lines->back(), ":Excess(deficiency)  Total:432773:6518:439291:");
  for (const std::string& line : *lines) EXPECT_EQ(std::count(line.begin(), line.end(), ':'), 5) << line;
  EXPECT_EQ(capture.console(), "Start of FSM for 2001 Audited_Normal_Report\nEnd of FSM for Audited_Normal_Report\n\n");
}

// The error line comes once for the category; its items, before any
// category that exists, are dropped with an error line each.
TEST_F(Raw_Reports_Test, AMissingCategoryIsReportedOnce) {
  // Sorted, the 841 items come before 860. Their category is missing from the map, so
  // category_heading logs once and returns false. The feed still records 841 as the current
  // category, so the second item logs no second category error.
  add_audited_year(2002, {"860.000.04:Electric:200::200", "841.000.01:Stray:5::5", "841.000.02:Again:1::1"});
  Audited_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2001, out);
  const std::vector<std::string> console = squeezed(capture.console());
  // Skips the start line and drops the end line and its trailing empty line, leaving only the
  // error lines.
  EXPECT_EQ(std::vector<std::string>(console.begin() + 1, console.end() - 2),
            (std::vector<std::string>{"[ERROR] 841.000.00 not a category",
                                      "[ERROR] Report row dropped: 841.000.01 Orphan 5.00, 0.00, 5.00",
                                      "[ERROR] Report row dropped: 841.000.02 Orphan two 1.00, 0.00, 1.00"}));
  const std::vector<std::string> rows = squeezed(out.str());
  // All rows lie at or above the expense heading, so no revenue or expense heading is raised and
  // the report closes with a grand total.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.end()),
            (std::vector<std::string>{"860 Utilities", "860.000.04 Electric $200.00 $0.00 $200.00",
                                      "Utilities Total $200.00 $0.00 $200.00", "Grand Total $200.00 $0.00 $200.00"}));
}

// Report year 2005 would read a 2006 audited document, and none exists.
TEST_F(Raw_Reports_Test, AYearWithoutADocumentPrintsNothing) {
  Audited_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2005, out);
  // Nothing at all is printed, not even the page heading, and exactly one error line reaches the
  // console.
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(capture.console(), "[ERROR] No document for report year 2005 of Audited_Normal_Report\n");
}

// A subcategory line of another category raises that category first, so
// that the pool's amounts do not land in the administration total.
TEST_F(Raw_Reports_Test, BudgetSubcategoryLineOfANewCategory) {
  add_names(unaudited_name_list, unaudited_name_map,
            {"500.000.00:Income", "505.000.00:Assessment Income", "505.000.01:Dues", "600.000.00:Expenses", "640.000.00:Administration",
             "640.000.01:Audit", "840.000.00:Maintenance", "840.006.00:Swimming Pools", "840.006.01:Chemicals"});
  // "640.000.00:Admin:" is a category line; "840.006.00:Swimming Pools:" is a subcategory line
  // whose category 840 has no line of its own.
  add_unaudited_year(2012, {"500.000.00:INCOME", "505.000.01:Assessments:100", "600.000.00:EXPENSES",
                            "640.000.00:Admin:", "640.000.01:Audit fee:10", "840.006.00:Swimming Pools:",
                            "840.006.01:Pool chemicals:5"});
  Unaudited_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2011, out);
  const std::vector<std::string> rows = squeezed(out.str());
  // The unaudited heading carries the report year, and its rows hold a single amount column.
  EXPECT_EQ(rows[2], "Mailed in 2011");
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.end()),
            (std::vector<std::string>{"500 INCOME", "505 Assessment Income", "505.000.01 Assessments $100.00",
                                      "Assessment Income Total $100.00", "Revenue Total $100.00",
                                      "600 EXPENSES", "640 Admin", "640.000.01 Audit fee $10.00", "Admin Total $10.00",
                                      "840 Maintenance", "", "840.006 Swimming Pools",
                                      "840.006.01 Pool chemicals $5.00", "Swimming Pools Subtotal $5.00",
                                      "Maintenance Total $5.00", "Expense Total $15.00",
                                      "Excess(deficiency) Total $85.00"}));
  EXPECT_EQ(capture.console(), "Start of FSM for 2012 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n");
}

// Budget names for the cases below: revenue and expense headings, and a
// category whose subcategory the map lacks.
void add_budget_names() {
  // The map holds 700.003.01 and 700.003.02 but not their subcategory 700.003.00, and 680.002.01
  // shares its name with its subcategory 680.002.00.
  add_names(unaudited_name_list, unaudited_name_map,
            {"500.000.00:Revenues", "505.000.00:Assessments", "505.000.01:Dues", "600.000.00:Expenses",
             "640.000.00:Administration", "640.000.01:Audit", "680.000.00:Communications",
             "680.001.00:Community", "680.001.01:Community Events", "680.001.02:Newsletter",
             "680.002.00:Printing", "680.002.01:Printing", "700.000.00:Insurance", "700.003.01:Flood",
             "700.003.02:Storm"});
}

// The rows under the page heading; what reached the console goes to
// `console` when one is given.
std::vector<std::string> budget_rows(int report_year, std::string* console = nullptr) {
  // Name flag on; the six heading lines are dropped from the returned rows.
  Unaudited_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(report_year, out);
  if (console != nullptr) *console = capture.console();
  const std::vector<std::string> rows = squeezed(out.str());
  return std::vector<std::string>(rows.begin() + 6, rows.end());
}

// A missing revenue or expense heading is raised under its standard name:
// revenue before the first row, expense before the first row from
// 600.000.00 up, be it a line or a raised heading. A document with rows on
// one side only stays as it was.
TEST_F(Raw_Reports_Test, MissingRevenueOrExpenseHeadingIsRaised) {
  add_budget_names();
  const std::vector<std::string> revenue = {"505 Assessments", "505.000.01 Dues $100.00", "Assessments Total $100.00",
                                            "Revenue Total $100.00"};
  const std::vector<std::string> expense = {"640.000.01 Audit fee $30.00", "Administration Total $30.00",
                                            "Expense Total $30.00", "Excess(deficiency) Total $70.00"};
  auto joined = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
  };
  const struct {
    int year;
    std::initializer_list<const char*> lines;
    std::vector<std::string> rows;
  } cases[] = {
      // no expense heading; the first expense row is a raised category
      {2011,
       {"500.000.00:INCOME", "505.000.01:Dues:100", "640.000.01:Audit fee:30"},
       joined({{"500 INCOME"}, revenue, {"600 Expenses", "640 Administration"}, expense})},
      // neither heading; the first expense row is a category line
      {2012,
       {"505.000.01:Dues:100", "640.000.00:Administration:", "640.000.01:Audit fee:30"},
       joined({{"500 Revenues"}, revenue, {"600 Expenses", "640 Administration"}, expense})},
      // no revenue heading
      {2013,
       {"505.000.01:Dues:100", "600.000.00:EXPENSES", "640.000.01:Audit fee:30"},
       joined({{"500 Revenues"}, revenue, {"600 EXPENSES", "640 Administration"}, expense})},
      // expense rows only
      {2014,
       {"640.000.01:Audit fee:30"},
       {"640 Administration", "640.000.01 Audit fee $30.00", "Administration Total $30.00", "Grand Total $30.00"}},
      // revenue rows only: the open revenue closes with a grand total
      {2015,
       {"500.000.00:INCOME", "505.000.01:Dues:100"},
       {"500 INCOME", "505 Assessments", "505.000.01 Dues $100.00", "Assessments Total $100.00", "INCOME Total $100.00",
        "Grand Total $100.00"}},
  };
  // All five documents are stored before any run, so each run must pick its own year from among
  // them.
  for (const auto& c : cases) add_unaudited_year(c.year, c.lines);
  // Each case's report year is its document year minus one. For 2011 the sorted numbers run 500,
  // 505.000.01, 640.000.01. That puts rows on both sides of 600 with 500 present, so only the
  // expense heading is raised, right before 640.000.01, and then 640 is raised from the map.
  for (const auto& c : cases) EXPECT_EQ(budget_rows(c.year - 1), c.rows) << c.year;
}

// An item that opens a category and lies in a subcategory is printed inside
// it: the subcategory heading is raised right after the category's, and the
// subtotal adds up the whole subcategory. A subcategory the map lacks is
// passed over, without an error line.
TEST_F(Raw_Reports_Test, ItemOpeningACategoryInsideASubcategory) {
  // Trace for 680.001.01: category 680 differs from the current 600, so 680 is raised. Because
  // that succeeded and the subcategory 680.001.00 differs from 680.000.00, 680.001 is raised next.
  // For 700.003.01, the map has no 700.003.00, so subcategory_heading returns false without
  // logging, and Flood and Storm land directly under Insurance.
  add_budget_names();
  add_unaudited_year(2012, {"500.000.00:INCOME", "505.000.01:Dues:9000", "600.000.00:EXPENSES",
                            "680.001.01:Social Events:2500", "680.001.02:Newsletter:1200",
                            "680.002.01:Printing:4500", "700.003.01:Flood:10", "700.003.02:Storm:20"});
  std::string console;
  // Community subtotal: 2,500 + 1,200 = 3,700. Expense total: 8,200 + 30 = 8,230. Excess: 9,000 -
  // 8,230 = 770.
  EXPECT_EQ(budget_rows(2011, &console),
            (std::vector<std::string>{"500 INCOME", "505 Assessments", "505.000.01 Dues $9,000.00",
                                      "Assessments Total $9,000.00", "Revenue Total $9,000.00", "600 EXPENSES",
                                      "680 Communications", "", "680.001 Community",
                                      "680.001.01 Social Events $2,500.00", "680.001.02 Newsletter $1,200.00",
                                      "Community Subtotal $3,700.00", "", "680.002 Printing",
                                      "680.002.01 Printing $4,500.00", "Printing Subtotal $4,500.00",
                                      "Communications Total $8,200.00", "700 Insurance", "700.003.01 Flood $10.00",
                                      "700.003.02 Storm $20.00", "Insurance Total $30.00",
                                      "Expense Total $8,230.00", "Excess(deficiency) Total $770.00"}));
  EXPECT_EQ(console, "Start of FSM for 2012 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n");
  // A second report with the name flag off checks the colon-separated order and the standard names
  // ("Community Events" instead of "Social Events").
  Unaudited_Report report(false);
  Output_Capture quiet;
  const std::vector<std::string> lines = taken(report.csv_report(2011));
  const auto community = std::find(lines.begin(), lines.end(), "680.001:Community::");
  ASSERT_NE(community, lines.end());
  // Two places back from the subcategory line is the category line; the one in between is the
  // blank separator seen in the text rows.
  EXPECT_EQ(community[-2], "680:Communications::");
  EXPECT_EQ(community[1], "680.001.01:Community Events:2500:");
}

// Reserve study item records carry the remaining and useful lives (6 and 20) before the three
// amounts.
TEST_F(Raw_Reports_Test, ReserveStudyByCategory) {
  add_names(rda_name_list, rda_name_map,
            {"10.000.00:Parking", "10.000.01:Asphalt", "65.000.00:Pool", "65.001.00:Main Pool",
             "65.001.01:Pool Heater"});
  // The category lines hold their items' sums, which the report must not add again.
  add_rda_year(2006, {"10.000.00:Parking Lot", "10.000.01:Parking Lot:Asphalt Overlay:6:20:11455:8102:0",
                      "65.000.00:Pool", "65.001.00:Main Pool", "65.001.01:Pool:Heater:2:10:3367.02:1490.2:0"});
  (*rda_documents)[0]->at(0)->amounts() = Cost_Triple(11455, 8102, 0);
  // The heading_row code gives category lines zero amounts, so the grand total is 11,455 +
  // 3,367.02 = 14,822.02 and not twice the Parking Lot sum.
  RDA_Cat_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2005, out);
  const std::vector<std::string> rows = squeezed(out.str());
  EXPECT_EQ(rows[3], "Mailed 2005");
  // The category number prints as three digits ("010"). This heading has one more line than the
  // others, so rows start after seven lines.
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.end()),
            (std::vector<std::string>{"010 Parking Lot", "010.000.01 Parking Lot Asphalt Overlay 6 20 $11,455.00 $8,102.00 $0.00",
                                      "Parking Lot Total $11,455.00 $8,102.00 $0.00", "065 Pool", "", "065.001 Main Pool",
                                      "065.001.01 Main Pool Heater 2 10 $3,367.02 $1,490.20 $0.00",
                                      "Main Pool Subtotal $3,367.02 $1,490.20 $0.00", "Pool Total $3,367.02 $1,490.20 $0.00",
                                      "Grand Total $14,822.02 $9,592.20 $0.00"}));
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2005));
  // The item line holds its two lives before the amounts; the grand total line leaves the life
  // fields empty.
  EXPECT_EQ((*lines)[2], "010.000.01:Asphalt Overlay:6:20:11455:8102:0:");
  EXPECT_EQ(lines->back(), ":Grand  Total:::14822.02:9592.2:0:");
}

}  // namespace
