/*
 * Tests RDA_Intra_Report against stores that are reset before and after each test, with one
 * reserve-study year built per test from colon-separated asset lines. The single-asset cases call
 * check_year directly through a text printer and compare the issue rows, texts and unfunded
 * liability. The other tests go through text_report and csv_report and compare whole outputs: the
 * summary, the band taken from the delta setting, the csv and summary settings, and a year with no
 * document. Settings are global, so a report is built only after the settings it reads are in
 * place.
 */
#include "reports/rda_intra_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/report_commands.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"
#include "reports/report_texts.h"

namespace {

// Eight column widths for the text printer in the tests that call check_year without text_report.
const int widths[8] = {10, 16, 38, 3, 3, 13, 13, 13};

// Registers the number-to-name pairs behind the standard names in the rows: 65.001.01 prints as
// "Pool Heater" while its input name is "Heater".
void fresh_stores() {
  reset_stores();
  add_names(rda_name_list, rda_name_map,
            {"10.000.00:Paving", "10.000.01:Asphalt", "10.000.02:Sealing", "10.000.03:Striping", "65.000.00:Pool",
             "65.001.00:Main Pool", "65.001.01:Pool Heater"});
}

// The report reads global settings (csv, summary-only, delta), so each test starts from the reset
// values and leaves them reset for the next one.
class RDA_Intra_Report_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Report_Commands::reset_settings();
    Report_Commands::set_csv(false);
    OReport::set_summary_only(false);
    fresh_stores();
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    reset_stores();
  }
};

// The page heading of 2012: the banner with the year, then the empty column heading.
std::vector<std::string> heading_2012() {
  // The year is appended to the banner's last line; the empty line that follows is the empty
  // detail heading.
  std::vector<std::string> lines = lines_of(rda_intra_banner);
  lines.back() += "2012";
  lines.push_back("");
  return lines;
}

// Returns an empty vector when from is past the end, so a short output fails the comparison
// instead of building an iterator beyond end().
std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t from) {
  return from < lines.size() ? std::vector<std::string>(lines.begin() + static_cast<long>(from), lines.end())
                             : std::vector<std::string>();
}

// Two assets with issues, out of number order: each row is followed by its own texts.
void add_two_asset_year() {
  // Pool Heater (4 of 10 years, cost 1000) has a calculated value of 1000 * (10 - 4) / 10 = 600
  // and no assigned value, so it adds 600 to the liability; Overlay has equal lives, so it gets no
  // calculated value and adds nothing.
  add_rda_year(2012, {"65.000.00:Pool", "65.001.01:Pool:Heater:4:10:1000:600:0", "10.000.00:Paving",
                      "10.000.01:Paving:Overlay:10:10:1000:600:0"});
}

// One asset under its category; rows 4 to 12 raised, in order, with their texts.
struct Issue_Case {
  const char* label;
  const char* category;
  const char* asset;  // number:category:name:remaining:useful:cost:fully funded:assigned
  const char* row;    // the printed row, blanks squeezed
  std::vector<std::pair<int, std::string>> issues;
  // Expected unfunded liability; non-zero only when an assigned value is missing and a calculated
  // value exists, e.g. 1000 * (10 - 5) / 10 = 500.
  double liability;
};

TEST_F(RDA_Intra_Report_Test, IssuesOfOneAsset) {
  // An asset judged unfunded raises only row 12: "no amounts at all" has remaining life 12 above
  // useful life 5 and still gets no row 4.
  const Issue_Case cases[] = {
      {"no amounts at all", "10.000.00:Paving", "10.000.01:Paving:Overlay:12:5:0:0:0",
       "010.000.01 Asphalt Overlay $0.00 $0.00 $0.00", {{12, "  Asset is unfunded"}}, 0},
      {"useful life above 90", "10.000.00:Paving", "10.000.01:Paving:Overlay:3:95:1000:0:0",
       "010.000.01 Asphalt Overlay $1,000.00 $0.00 $0.00", {{12, "  Asset is unfunded"}}, 0},
      {"a subcategory line is examined", "65.000.00:Pool", "65.001.00:Main Pool",
       "065.001.00 Main Pool Main Pool $0.00 $0.00 $0.00", {{12, "  Asset is unfunded"}}, 0},
      {"no assigned value: the calculated value is unfunded", "10.000.00:Paving",
       "10.000.01:Paving:Overlay:4:10:1000:600:0", "010.000.01 Asphalt Overlay $1,000.00 $600.00 $0.00",
       {{9, "  No Assigned value"}}, 600},
      {"remaining life = useful life: no calculated value", "10.000.00:Paving",
       "10.000.01:Paving:Overlay:10:10:1000:600:0", "010.000.01 Asphalt Overlay $1,000.00 $600.00 $0.00",
       {{4, "  Remaining life = useful life"}, {9, "  No Assigned value"}}, 0},
      {"remaining life > useful life", "10.000.00:Paving", "10.000.01:Paving:Overlay:12:10:1000:200:200",
       "010.000.01 Asphalt Overlay $1,000.00 $200.00 $200.00", {{4, "  Remaining life > useful life"}}, 0},
      {"useful life 0", "10.000.00:Paving", "10.000.01:Paving:Overlay:-1:0:1000:500:500",
       "010.000.01 Asphalt Overlay $1,000.00 $500.00 $500.00", {{5, "  useful life = 0.0"}}, 0},
      {"useful life 0 with a cost: no calculated value", "10.000.00:Paving",
       "10.000.01:Paving:Overlay:3:0:1000:500:0", "010.000.01 Asphalt Overlay $1,000.00 $500.00 $0.00",
       {{4, "  Remaining life > useful life"}, {9, "  No Assigned value"}}, 0},
      {"cost 0", "10.000.00:Paving", "10.000.01:Paving:Overlay:2:10:0:100:50",
       "010.000.01 Asphalt Overlay $0.00 $100.00 $50.00",
       {{6, "  cost = 0.0"}, {7, "  Funded value > cost"}, {8, "  Assigned value > cost"}}, 0},
      {"fully funded value 0", "10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:0:0",
       "010.000.01 Asphalt Overlay $1,000.00 $0.00 $0.00",
       {{7, "  Funded value = 0.0"}, {9, "  No Assigned value"}}, 500},
      {"assigned value > funded value", "10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:500:700",
       "010.000.01 Asphalt Overlay $1,000.00 $500.00 $700.00",
       {{8, "  Assigned value > funded value"}, {11, "  Assigned funded value should be $500.00"}}, 0},
      {"both ratios outside the band", "10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:400:400",
       "010.000.01 Asphalt Overlay $1,000.00 $400.00 $400.00",
       {{10, "  Fully    funded value should be $500.00"}, {11, "  Assigned funded value should be $500.00"}}, 0},
      {"calculated value > cost", "10.000.00:Paving", "10.000.01:Paving:Overlay:25:10:1000:900:900",
       "010.000.01 Asphalt Overlay $1,000.00 $900.00 $900.00",
       {{4, "  Remaining life > useful life"},
        {10, "  Calculated fully funded value ($1,500.00) > cost"},
        {10, "  Fully    funded value should be $1,500.00"},
        {11, "  Assigned funded value should be $1,500.00"}},
       0},
      {"both ratios inside the band", "10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:510:490", "", {}, 0},
  };
  for (const Issue_Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + ": " + c.asset);
    // Each case gets fresh stores and a fresh report, so counts and liability never carry over
    // between cases.
    fresh_stores();
    Asset_List* document = add_rda_year(2012, {c.category, c.asset});
    RDA_Intra_Report report(true);
    std::ostringstream out;
    PrintRDAText printer(widths, false, 3, out);
    report.check_year(printer, *document);
    EXPECT_EQ(report.assets_examined(), 1);
    EXPECT_EQ(report.issues_found(), static_cast<int>(c.issues.size()));
    EXPECT_DOUBLE_EQ(report.unfunded_liability(), c.liability);
    // Expected per-row counts; a row can be raised twice, as row 10 is in the "calculated value >
    // cost" case.
    int counts[13] = {};
    std::vector<std::string> texts;
    for (const auto& issue : c.issues) {
      ++counts[issue.first];
      texts.push_back(issue.second);
    }
    for (int row = 0; row < 13; ++row) EXPECT_EQ(report.issue_count(row), counts[row]) << "row " << row;
    const std::vector<std::string> lines = lines_of(out.str());
    // An asset without issues prints nothing at all, not even its row.
    if (texts.empty()) {
      EXPECT_EQ(out.str(), "");
      continue;
    }
    // Each asset's texts end with an empty line that separates it from the next asset.
    texts.push_back("");
    ASSERT_FALSE(lines.empty());
    // Compares only the first squeezed field of the asset row.
    EXPECT_EQ(squeezed(lines[0])[0], c.row);
    EXPECT_EQ(tail(lines, 1), texts);
  }
}

// The rows show no lives; the summary's quotient is in two significant
// digits, so a share of 100 % reads 1e+02.
TEST_F(RDA_Intra_Report_Test, TwoAssetsInDocumentOrderThenTheSummary) {
  // The summary lines hold the examined count, the issue count, their quotient, the liability and
  // one line per raised row; rows with a count of 0 are left out.
  add_two_asset_year();
  RDA_Intra_Report report(true);
  std::ostringstream out;
  report.text_report(2012, out);
  std::vector<std::string> expected = heading_2012();
  for (const char* line :
       {"065.001.01 Pool Heater      Heater                                            $1,000.00       $600.00         $0.00",
        "  No Assigned value", "",
        "010.000.01 Asphalt          Overlay                                           $1,000.00       $600.00         $0.00",
        "  Remaining life = useful life", "  No Assigned value", "",
        "2012 Issue Summary",
        "         2    Total Assets",
        "         3    Total Issues Found",
        "       1.5    Issues / Assets",
        "    $600.00   Unfunded Liability",
        "",
        "number    %   Description ",
        "   1    50%   Remaining Life Errors",
        "   2 1e+02%   No Assigned value",
        ""})
    expected.push_back(line);
  EXPECT_EQ(lines_of(out.str()), expected);
}

// Shares are of the assets examined (3), not of the issues found (8).
TEST_F(RDA_Intra_Report_Test, SummaryCountsEachRowAgainstTheAssets) {
  // Issues: Overlay raises rows 10 and 11 (2), Seal coat raises 6, 7 and 8 (3), Stripes raises 7,
  // 9 and 10 (3), for 8 in all; 8 / 3 prints as 2.7, and 1 / 3 and 2 / 3 print as 33% and 67%.
  add_rda_year(2012, {"10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:400:400",
                      "10.000.02:Paving:Seal coat:2:10:0:100:50", "10.000.03:Paving:Stripes:4:10:20000:25000:0"});
  RDA_Intra_Report report(true);
  std::ostringstream out;
  report.text_report(2012, out);
  const std::vector<std::string> lines = lines_of(out.str());
  const std::vector<std::string> expected = {"2012 Issue Summary",
                                             "         3    Total Assets",
                                             "         8    Total Issues Found",
                                             "       2.7    Issues / Assets",
                                             " $12,000.00   Unfunded Liability",
                                             "",
                                             "number    %   Description ",
                                             "   1    33%   Cost errors",
                                             "   2    67%   Fully Funded errors",
                                             "   1    33%   Assigned value errors",
                                             "   1    33%   No Assigned value",
                                             "   2    67%   Funded value wrong",
                                             "   1    33%   Assigned value wrong",
                                             ""};
  ASSERT_GE(lines.size(), expected.size());
  // Compares only the tail, since the asset rows before the summary are not checked here.
  EXPECT_EQ(tail(lines, lines.size() - expected.size()), expected);
  // Stripes: 20000 * (10 - 4) / 10 = 12000, which is also the whole unfunded liability.
  EXPECT_NE(out.str().find("  Fully    funded value should be $12,000.00\n"), std::string::npos);
}

TEST_F(RDA_Intra_Report_Test, AYearWithoutIssuesHasNoTextSummary) {
  add_rda_year(2012, {"10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:510:490"});
  RDA_Intra_Report report(true);
  std::ostringstream out;
  report.text_report(2012, out);
  EXPECT_EQ(lines_of(out.str()), heading_2012());
  // The csv summary is written even when there are no issues, unlike the text summary; 0 issues
  // over 1 asset prints 0.000000.
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2012));
  EXPECT_EQ(*lines, (std::vector<std::string>{"1:", "0:", "0.000000:", "0.000000:", "0:", "0:", "0:", "0:", "0:",
                                              "0:", "0:", "0:", "0:"}));
}

// With the colon-separated setting off the asset rows are collected too;
// with it on only the 13 summary lines remain, to pair with the row titles.
TEST_F(RDA_Intra_Report_Test, ColonSeparatedFormFollowsTheCsvSetting) {
  add_two_asset_year();
  const std::vector<std::string> summary = {"2:", "3:", "1.500000:", "600.000000:", "1:", "0:", "0:",
                                            "0:", "0:", "2:", "0:", "0:", "0:"};
  // In csv form the lives show as -1, the name is the input name (name_flag true) and each asset
  // ends with a ":::" line.
  std::vector<std::string> rows = {"065.001.01:Heater:-1:-1:1000:600:0:", "  No Assigned value", ":::",
                                   "010.000.01:Overlay:-1:-1:1000:600:0:", "  Remaining life = useful life",
                                   "  No Assigned value", ":::"};
  rows.insert(rows.end(), summary.begin(), summary.end());
  RDA_Intra_Report report(true);
  std::unique_ptr<std::vector<std::string>> collected(report.csv_report(2012));
  EXPECT_EQ(*collected, rows);
  // The csv setting is read on each csv_report call, not at construction, so the same report now
  // returns only the summary.
  Report_Commands::set_csv(true);
  std::unique_ptr<std::vector<std::string>> summary_only(report.csv_report(2012));
  EXPECT_EQ(*summary_only, summary);
  std::unique_ptr<std::vector<std::string>> titles(report.row_titles());
  EXPECT_EQ(*titles, rda_intra_rows);
  // Each summary line pairs with one row title, which depends on the asset rows being left out.
  EXPECT_EQ(titles->size(), summary_only->size());
}

TEST_F(RDA_Intra_Report_Test, NoAssetExaminedGivesNotApplicable) {
  // A lone category line is not counted as examined, so the quotient has no divisor and shows n/a,
  // and the text form prints no summary.
  add_rda_year(2012, {"10.000.00:Paving"});
  RDA_Intra_Report report(true);
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2012));
  EXPECT_EQ(*lines, (std::vector<std::string>{"0:", "0:", "n/a:", "0.000000:", "0:", "0:", "0:", "0:", "0:", "0:",
                                              "0:", "0:", "0:"}));
  std::ostringstream out;
  report.text_report(2012, out);
  EXPECT_EQ(lines_of(out.str()), heading_2012());
}

TEST_F(RDA_Intra_Report_Test, AYearWithoutADocumentPrintsNothing) {
  add_two_asset_year();
  RDA_Intra_Report report(true);
  std::ostringstream out;
  // Captures the console, where the two missing years are reported as error lines.
  Output_Capture capture;
  report.text_report(2013, out);
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2011));
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(lines->empty());
  EXPECT_EQ(capture.console(),
            "[ERROR] No document for report year 2013 of RDA_Intra_Report\n"
            "[ERROR] No document for report year 2011 of RDA_Intra_Report\n");
}

// The summary flag is the summary setting when the report is built.
TEST_F(RDA_Intra_Report_Test, SummaryFlagLeavesOutTheRows) {
  add_two_asset_year();
  // Turned off again before any report call, to show the flag is captured when the report is
  // built.
  OReport::set_summary_only(true);
  RDA_Intra_Report report(true);
  OReport::set_summary_only(false);
  EXPECT_TRUE(report.summary());
  std::ostringstream out;
  report.text_report(2012, out);
  const std::vector<std::string> lines = lines_of(out.str());
  ASSERT_GT(lines.size(), 5u);
  // The summary comes straight after the page heading, with no asset rows in between.
  EXPECT_EQ(lines[4], "2012 Issue Summary");
  EXPECT_EQ(out.str().find("Heater"), std::string::npos);
  // With the summary flag on, the collected csv lines are only the 13 summary lines, even with the
  // csv setting off.
  std::unique_ptr<std::vector<std::string>> collected(report.csv_report(2012));
  EXPECT_EQ(collected->size(), rda_intra_rows.size());
}

// The same band as the forensic reports; a ratio exactly at a limit
// (500 / 400 = 1.25) is inside it.
TEST_F(RDA_Intra_Report_Test, BandFromTheDelta) {
  const struct {
    double delta;
    double lower;
    double upper;
    int issues;
  } cases[] = {{0, 1, 1, 2}, {-3, 0.95, 1.05, 2}, {5, 0.95, 1.05, 2}, {12.5, 0.875, 1.125, 2}, {25, 0.75, 1.25, 0}};
  // Fully funded 400 and assigned 400 against a calculated 500 give ratios of 0.8 and 1.25,
  // outside every band in the table except delta 25.
  Asset_List* document = add_rda_year(2012, {"10.000.00:Paving", "10.000.01:Paving:Overlay:5:10:1000:400:400"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delta);
    // Set before each report is built, because the band limits are fixed at construction.
    Report_Commands::set_delta(c.delta);
    RDA_Intra_Report report(true);
    EXPECT_DOUBLE_EQ(report.lower_bound(), c.lower);
    EXPECT_DOUBLE_EQ(report.upper_bound(), c.upper);
    std::ostringstream out;
    PrintRDAText printer(widths, false, 3, out);
    report.check_year(printer, *document);
    EXPECT_EQ(report.issues_found(), c.issues);
  }
}

TEST_F(RDA_Intra_Report_Test, ConstructionOverTheReserveStudies) {
  add_two_asset_year();
  RDA_Intra_Report report(false);
  EXPECT_EQ(report.name(), "RDA_Intra_Report");
  EXPECT_EQ(report.title(), "RDA Intra Report");
  // banner() returns the shared text itself, so the addresses match.
  EXPECT_EQ(&report.banner(), &rda_intra_banner);
  EXPECT_EQ(report.csv_header(), nullptr);
  EXPECT_FALSE(report.summary());
  // The only document is 2012, so the first and last years coincide.
  EXPECT_EQ(report.first_year(), 2012);
  EXPECT_EQ(report.last_year(), 2012);
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2012));
  // With name_flag false the csv row carries the standard name from the name map instead of the
  // input name.
  EXPECT_EQ(lines->front(), "065.001.01:Pool Heater:-1:-1:1000:600:0:");
}

}  // namespace
