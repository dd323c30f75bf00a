// Raw yearly reports of the embedded documents, their figures checked
// against the documents by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/raw_reports.h"
#include "reports/report_test_support.h"

namespace {

class Real_Reports_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
  }
  // Empties the stores that SetUp filled, so that each test starts from the same freshly loaded
  // catalogue.
  void TearDown() override { reset_stores(); }

  // The report's text of a year, the progress lines checked on the way.
  static std::string text_of(OReport& report, int year, int document_year) {
    std::ostringstream out;
    // The capture is opened before text_report so that its progress lines can be compared; they
    // name the document's year, not the report year: report year 1998 of the 1999 statement must
    // print "Start of FSM for 1999" followed by the report's name.
    Output_Capture capture;
    report.text_report(year, out);
    // The console must hold exactly the start line, the end line and one empty line, so any other
    // console output, such as an error line, fails this expectation.
    EXPECT_EQ(capture.console(), "Start of FSM for " + std::to_string(document_year) + " " + report.name() +
                                     "\nEnd of FSM for " + report.name() + "\n\n");
    return out.str();
  }

  static std::vector<std::string> csv_of(OReport& report, int year) {
    Output_Capture quiet;
    // The console is silenced and the lines come back by value through taken, so callers compare
    // plain vectors.
    return taken(report.csv_report(year));
  }
};

// The 1999 statement, reported as 1998: the subcategory line
// "840.001.00:Repairs:22220::22220" stays in the repairs subtotal, and the
// category 840 is raised before it.
const std::vector<std::string> audited_1998_rows = {
    "500 Revenue",
    "505 Member Assessments",
    "505.000.01 Member assessments $442,500.00 $0.00 $442,500.00",
    "Member Assessments Total $442,500.00 $0.00 $442,500.00",
    "540 Other Income",
    "540.000.10 Other $17,863.00 $0.00 $17,863.00",
    "Other Income Total $17,863.00 $0.00 $17,863.00",
    "550 Investment Income",
    "550.000.03 Interest income $17,090.00 $0.00 $17,090.00",
    "Investment Income Total $17,090.00 $0.00 $17,090.00",
    "560 Income",
    "560.000.01 (less) transfer to reserves for major repairs and replacements $-58,777.00 $0.00 $-58,777.00",
    "Income Total $-58,777.00 $0.00 $-58,777.00",
    "Revenue Total $418,676.00 $0.00 $418,676.00",
    "600 Expenses",
    "640 Administrative",
    "640.000.04 Other $1,496.00 $0.00 $1,496.00",
    "640.000.07 Printing, postage and supplies $12,432.00 $0.00 $12,432.00",
    "Administrative Total $13,928.00 $0.00 $13,928.00",
    "700 Insurance",
    "700.000.01 Insurance Premiums $19,587.00 $0.00 $19,587.00",
    "Insurance Total $19,587.00 $0.00 $19,587.00",
    "720 Landscaping",
    "720.000.01 Landscape, contract $121,752.00 $0.00 $121,752.00",
    "720.000.07 Landscape, other $22,893.00 $0.00 $22,893.00",
    "Landscaping Total $144,645.00 $0.00 $144,645.00",
    "760 Professional Services",
    "760.000.02 Legal and accounting $8,150.00 $0.00 $8,150.00",
    "Professional Services Total $8,150.00 $0.00 $8,150.00",
    "780 Property Protection",
    "780.000.01 Security service $33,396.00 $0.00 $33,396.00",
    "Property Protection Total $33,396.00 $0.00 $33,396.00",
    "840 Repair & Maintenance",
    "",
    "840.001 Repairs $22,220.00 $0.00 $22,220.00",
    "840.001.10 Other $6,091.00 $0.00 $6,091.00",
    "Repairs Subtotal $28,311.00 $0.00 $28,311.00",
    "",
    "840.002 Janitorial",
    "840.002.04 Janitorial $9,298.00 $0.00 $9,298.00",
    "Janitorial Subtotal $9,298.00 $0.00 $9,298.00",
    "",
    "840.006 Pool",
    "840.006.03 Pool, other $4,037.00 $0.00 $4,037.00",
    "840.006.04 Pool, contract $10,210.00 $0.00 $10,210.00",
    "840.006.05 Lifeguard service $20,462.00 $0.00 $20,462.00",
    "Pool Subtotal $34,709.00 $0.00 $34,709.00",
    "Repair & Maintenance Total $72,318.00 $0.00 $72,318.00",
    "860 Utilities",
    "860.000.01 Electricity $19,347.00 $0.00 $19,347.00",
    "860.000.02 Gas $10,741.00 $0.00 $10,741.00",
    "860.000.03 Telephone $1,505.00 $0.00 $1,505.00",
    "860.000.04 Management $49,984.00 $0.00 $49,984.00",
    "860.000.05 Water $15,489.00 $0.00 $15,489.00",
    "Utilities Total $97,066.00 $0.00 $97,066.00",
    "880 Taxes",
    "880.000.01 Income taxes $3,534.00 $0.00 $3,534.00",
    "Taxes Total $3,534.00 $0.00 $3,534.00",
    "Expense Total $392,624.00 $0.00 $392,624.00",
    "Excess(deficiency) Total $26,052.00 $0.00 $26,052.00",
};

TEST_F(Real_Reports_Test, Audited1999AsReportYear1998) {
  // The text form is read back squeezed: after six heading rows the table must equal
  // audited_1998_rows row for row.
  Audited_Report report(true);
  const std::string text = text_of(report, 1998, 1999);
  const std::vector<std::string> rows = squeezed(text);
  // The row count is asserted first, so a missing or extra row stops the test before the slice
  // comparison below.
  ASSERT_EQ(rows.size(), 6 + audited_1998_rows.size());
  // The heading shows the report year, 1998, although the document is the 1999 statement.
  EXPECT_EQ(rows[2], "Mailed in 1998");
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 6, rows.end()), audited_1998_rows);
  // Unlike squeezed, lines_of keeps the spacing, so the next checks pin column positions: 48
  // blanks before the closing label, with two blanks between "Excess(deficiency)" and "Total".
  const std::vector<std::string> lines = lines_of(text);
  EXPECT_EQ(lines.back(), std::string(48, ' ') + "Excess(deficiency)  Total    $26,052.00         $0.00    $26,052.00 ");
  // A category heading is indented seven blanks, while an item's number fills the first ten
  // columns and its name is padded to the amount columns.
  EXPECT_EQ(lines[7], "       505 Member Assessments");
  EXPECT_EQ(lines[8], "505.000.01 Member assessments" + std::string(42, ' ') +
                          "     $442,500.00         $0.00   $442,500.00 ");
}

TEST_F(Real_Reports_Test, Audited1999ColonSeparated) {
  // With the flag false the names differ from the text report above: this item is "Homeowners
  // Association Fees" and the repairs subtotal is "General Maintenance Subtotal", where the report
  // built with true shows "Member assessments" and "Repairs Subtotal".
  Audited_Report report(false);
  const std::vector<std::string> lines = csv_of(report, 1998);
  // 14 category and 3 subcategory headings of two lines each, 22 items, 18 totals.
  ASSERT_EQ(lines.size(), 74u);
  EXPECT_EQ(lines[4], "505.000.01:Homeowners Association Fees:442500:0:442500:");
  // A closing line has an empty number field, keeps the two blanks before "Total", writes amounts
  // without dollar sign or commas and ends with a colon.
  EXPECT_EQ(lines[18], ":Revenue  Total:418676:0:418676:");
  EXPECT_NE(std::find(lines.begin(), lines.end(), ":General Maintenance Subtotal:28311:0:28311:"), lines.end());
  EXPECT_EQ(lines.back(), ":Excess(deficiency)  Total:26052:0:26052:");
}

// The budget of 2012, the one reported as 2011: income and expenses of
// $646,500.00 each.
TEST_F(Real_Reports_Test, Budget2012AsReportYear2011) {
  // A budget has a single amount column, so every shown row ends in one amount.
  Unaudited_Report report(true);
  const std::vector<std::string> rows = squeezed(text_of(report, 2011, 2012));
  EXPECT_EQ(rows[2], "Mailed in 2011");
  const std::vector<std::string> key_rows = {
      "505.000.01 Assessments - Owners $637,500.00", "Member Assessments Total $637,500.00",
      "Revenue Total $646,500.00",                  "Landscape Total $161,000.00",
      "Maintenance Total $86,300.00",               "Utilities Total $76,500.00",
      "Reserves Total $152,700.00",                 "Expense Total $646,500.00",
  };
  // These rows are only looked up anywhere in the listing; their positions are not checked.
  for (const std::string& row : key_rows)
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  EXPECT_EQ(rows.back(), "Excess(deficiency) Total $0.00");
  const std::vector<std::string> lines = csv_of(report, 2011);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), ":Revenue  Total:646500:"), lines.end());
  // The colon-separated form closes with the expense total and then the excess, which is zero
  // because income and expense are both 646500.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{":Expense  Total:646500:", ":Excess(deficiency)  Total:0:"}));
  // Every budget line, headings and totals included, has exactly three colons: number, name, one
  // amount and an empty last field.
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ':'), 3) << line;
}

// The budget of 2014 has an income heading but no expense heading: the
// expense heading is raised under its standard name before the first
// expense category, so revenue and expense close apart and balance.
TEST_F(Real_Reports_Test, Budget2014WithoutAnExpenseHeading) {
  Unaudited_Report report(true);
  const std::vector<std::string> rows = squeezed(text_of(report, 2013, 2014));
  const auto revenue = std::find(rows.begin(), rows.end(), "Revenue Total $695,749.00");
  ASSERT_NE(revenue, rows.end());
  // The row right after the revenue total must be the raised expense heading, so the revenue
  // section closes before any expense category starts.
  EXPECT_EQ(revenue[1], "600 Expenses");
  EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
            (std::vector<std::string>{"Reserve Total $140,895.00", "Expense Total $695,749.00",
                                      "Excess(deficiency) Total $0.00"}));
  // 1,391,498 is 695,749 twice; that total must not appear, so the expenses are not added into the
  // income heading's total.
  EXPECT_EQ(std::find(rows.begin(), rows.end(), "INCOME Total $1,391,498.00"), rows.end());
}

// The study of 2006, reported as 2005: the category lines' sums are not
// added again.
TEST_F(Real_Reports_Test, ReserveStudy2006AsReportYear2005) {
  RDA_Cat_Report report(true);
  const std::vector<std::string> rows = squeezed(text_of(report, 2005, 2006));
  // This study's heading reads "Mailed 2005" on its fourth row, not "Mailed in" on the third as
  // the budget and statement headings do.
  EXPECT_EQ(rows[3], "Mailed 2005");
  const std::vector<std::string> key_rows = {
      "010.000.01 Parking Lot Asphalt Overlay 13 20 $5,414.00 $2,140.00 $0.00",
      "Parking Lot Total $9,090.00 $4,896.00 $2,756.00",
      "Painting Total $27,146.00 $24,847.00 $24,847.00",
      "Golf Cart Total $5,000.00 $3,684.00 $3,684.00",
  };
  for (const std::string& row : key_rows)
    EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
  EXPECT_EQ(rows.back(), "Grand Total $843,830.00 $522,240.00 $510,039.00");
  const std::vector<std::string> lines = csv_of(report, 2005);
  // The grand total line leaves the number field and both life fields empty before its three
  // amounts.
  EXPECT_EQ(lines.back(), ":Grand  Total:::843830:522240:510039:");
  // An item line carries number, name, remaining life 13, useful life 20 and the three amounts,
  // each followed by a colon.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "010.000.01:Asphalt Overlay:13:20:5414:2140:0:"), lines.end());
}

// Whole pages, as the program writes them per year: the 2012 budget (given
// in full), where 680.001.01 opens its category inside the subcategory
// "Community", and the 2011 statement, where 840.001.05 opens its category
// inside "General Maintenance" and the line 840.002.00 carries the
// janitorial amounts on its heading.
TEST_F(Real_Reports_Test, WholePagesOfTheBudget2012AndTheStatement2011) {
  Unaudited_Report budget(false);
  // Both pages are compared byte for byte with stored files, and each is asked for the year before
  // its document's year.
  EXPECT_EQ(text_of(budget, 2011, 2012), golden_file("reports/testdata/2011_Unaudited_RAW_Report.txt"));
  Audited_Report statement(false);
  EXPECT_EQ(text_of(statement, 2010, 2011), golden_file("reports/testdata/2010_Audited_RAW_Report.txt"));
}

}  // namespace
