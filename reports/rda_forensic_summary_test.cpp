// The reserve-study forensic analysis around its comparison: heading
// lines, the cost table with its verdict, the counts and the issue table,
// the colon-separated summary.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_commands.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "core/text_fields.h"
#include "reports/forensic_report.h"
#include "reports/forensic_support.h"
#include "reports/rda_forensic.h"
#include "reports/report_test_support.h"

namespace {

class RDA_Forensic_Summary_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    inflation_rates = {rate_row(2000, 0.021, 0.03, 0.0)};
    add_names(rda_name_list, rda_name_map,
              {"010.000.00:Parking Lot", "010.000.01:Asphalt", "010.000.02:Striping", "010.000.03:Curbs"});
    settings.set_band(2000);
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    Report_Commands::reset_settings();
    reset_stores();
  }

  // The two years of one asset whose figures moved with inflation.
  static void add_quiet_years(const char* later_category, const char* later_item) {
    // The fields after the names run remaining life, useful life, cost, fully funded and assigned
    // value, as the traces bear out; 5 of 10 years left makes a later 4, 1030, 618, 618 exactly
    // what inflation predicts: 1.03 * 1000 = 1030 and (10 - 4) / 10 * 1030 = 618.
    add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:1000:500:500",
                        "010.000.01:Parking Lot:Asphalt:5:10:1000:500:500"});
    add_rda_year(2001, {later_category, later_item});
  }

  // Deferred maintenance with an unchanged cost, a new asset in the walk
  // and a deleted one in the tail: four issues, five codes (27 is a count).
  static void add_busy_years() {
    // Asphalt has remaining life 0 in both years, so it is deferred with 1.03 * 1000 = 1030 in all
    // three expected columns, and its unchanged cost then stops the checks; Striping, 02, sorts
    // before the earlier Curbs, 03, so it is new and adds 100, 10, 10; Curbs goes to the tail,
    // which adds nothing to the calculated totals of 1130, 1040, 1040.
    add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:1000:500:500",
                        "010.000.01:Parking Lot:Asphalt:0:10:1000:1000:1000", "010.000.03:Parking Lot:Curbs:5:10:7:3:3"});
    add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:1100:550:550",
                        "010.000.01:Parking Lot:Asphalt:0:10:1000:1000:1000",
                        "010.000.02:Parking Lot:Striping:9:10:100:10:10"});
  }

  std::string text_of(int year) {
    // A fresh report per call, built from the fixture's settings, with its text captured in a
    // string.
    RDA_Forensic_Report report(settings);
    std::ostringstream out;
    report.text_report(year, out);
    return out.str();
  }

  Forensic_Report settings{true};
};

TEST_F(RDA_Forensic_Summary_Test, WholeTextOfAQuietYear) {
  add_quiet_years("010.000.00:Parking Lot:Parking Lot:0:0:1030:618:618", "010.000.01:Parking Lot:Asphalt:4:10:1030:618:618");
  // No issue is raised, so no asset row stands between the column titles and the summary; the
  // trailing blank after 23.60% is the verdict's blank with no verdict, since 3.00 - 3.00 is below
  // the limit.
  EXPECT_EQ(text_of(2000),
            rda_forensic_banner + "2000 to 2001\n" + rda_forensic_column_titles + "\n" +
                "\f 2000 - 2001 RDA Forensic Analysis Summary\n"
                "     Estimated inflation  3%\n"
                "     Consumer Price Index 2.1%\n"
                "     Error band +/- 5%\n"
                "\n"
                "                                             Funded         Assigned \n"
                "                          Total Cost         value           Value   \n"
                "       Last Year Costs      $1,000.00         $500.00         $500.00\n"
                "       This Year Costs      $1,030.00         $618.00         $618.00\n"
                "      Calculated Costs      $1,030.00         $618.00         $618.00\n"
                "\n"
                "                      Comparing This Year Costs to Last Year Costs\n"
                "            Difference         $30.00         $118.00         $118.00\n"
                "    percent difference           3.00%          23.60%          23.60% \n"
                "\n"
                "                      Comparing This Year Costs to Calculated Costs\n"
                "            Difference          $0.00           $0.00           $0.00\n"
                "    percent difference           0.00%           0.00%           0.00%\n"
                "\n"
                "            1   Total Assets \n"
                "            0   Total Issues \n"
                "        $0.00   Unfunded Liability\n"
                "         0.00   Issues / Asset\n"
                "\n"
                "\n"
                "No issues found\n");
}

// A cost change 5 points above the rate is not below the limit. At a rate
// of 0.2 a 25% rise makes the cost error exactly 5.0 in binary; a NaN cost
// error (no cost in either year) is not below the limit either.
TEST_F(RDA_Forensic_Summary_Test, VerdictAgainstTheMaximumCostChange) {
  struct Case {
    double rate;
    const char* earlier_cost;
    const char* later_cost;
    const char* later_funded;
    const char* line;
  };
  // Cost errors: 8.00 - 3.00 = 5.00 and 7.90 - 3.00 = 4.90 at 0.03; 25.00 - 20.00 = 5.00 and
  // 24.999 - 20.00 at 0.2, the latter printed as 25.00% yet without the verdict; 0 / 0, printed as
  // -nan. The funded column moves from 500, e.g. 648 is 29.60% up.
  const Case cases[] = {
      {0.03, "1000", "1080", "648",
       "    percent difference           8.00%          29.60%          29.60%  exceeds CC&R limits"},
      {0.03, "1000", "1079", "647.4", "    percent difference           7.90%          29.48%          29.48% "},
      {0.2, "1000", "1250", "750", "    percent difference          25.00%          50.00%          50.00%  exceeds CC&R limits"},
      {0.2, "1000", "1249.99", "750", "    percent difference          25.00%          50.00%          50.00% "},
      {0.2, "0", "0", "750", "    percent difference           -nan%          50.00%          50.00%  exceeds CC&R limits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case starts from empty stores and adds its own rate row, band and names before the two
    // studies.
    reset_stores();
    inflation_rates = {rate_row(2000, 0.021, c.rate, 0.0)};
    settings.set_band(2000);
    add_names(rda_name_list, rda_name_map, {"010.000.00:Parking Lot", "010.000.01:Asphalt"});
    const std::string earlier = std::string(c.earlier_cost) + ":500:500";
    const std::string later = std::string(c.later_cost) + ":" + c.later_funded + ":" + c.later_funded;
    add_rda_year(2000, {("010.000.00:Parking Lot:Parking Lot:0:0:" + earlier).c_str(),
                        ("010.000.01:Parking Lot:Asphalt:5:10:" + earlier).c_str()});
    add_rda_year(2001, {("010.000.00:Parking Lot:Parking Lot:0:0:" + later).c_str(),
                        ("010.000.01:Parking Lot:Asphalt:4:10:" + later).c_str()});
    // The first percent line compares with last year and carries the verdict.
    const std::vector<std::string> lines = lines_of(text_of(2000));
    // rfind at position 0 is a prefix test; the first match is the last-year comparison, the line
    // that carries the verdict.
    const auto percents = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("    percent difference", 0) == 0;
    });
    ASSERT_NE(percents, lines.end());
    EXPECT_EQ(*percents, c.line);
  }
}

// Codes outside the issue total still get their line.
TEST_F(RDA_Forensic_Summary_Test, IssueTable) {
  add_busy_years();
  const std::string text = text_of(2000);
  // "Calculated Costs" is 16 characters right-aligned in 22, so six back is its line's start. Then
  // 1100 - 1130 = -30 and 550 - 1040 = -490 are -2.73% and -89.09% of this year's totals, and 4
  // issues over 3 assets give 1.33.
  EXPECT_EQ(text.substr(text.find("Calculated Costs") - 6),
            "      Calculated Costs      $1,130.00       $1,040.00       $1,040.00\n"
            "\n"
            "                      Comparing This Year Costs to Last Year Costs\n"
            "            Difference        $100.00          $50.00          $50.00\n"
            "    percent difference          10.00%          10.00%          10.00%  exceeds CC&R limits\n"
            "\n"
            "                      Comparing This Year Costs to Calculated Costs\n"
            "            Difference        $-30.00        $-490.00        $-490.00\n"
            "    percent difference          -2.73%         -89.09%         -89.09%\n"
            "\n"
            "            3   Total Assets \n"
            "            4   Total Issues \n"
            "        $0.00   Unfunded Liability\n"
            "         1.33   Issues / Asset\n"
            "\n"
            "number    %   Description \n"
            "   1 33.33%   New Assets \n"
            "   1 33.33%   Asset deleted \n"
            "   1 33.33%   Maintenance deferred \n"
            "   1 33.33%   Total assets to be maintained \n"
            "   1 33.33%   Cost not changed \n"
            "\n");
}

TEST_F(RDA_Forensic_Summary_Test, SummaryOutputListsEveryCode) {
  add_busy_years();
  OReport::set_summary_only(true);
  const std::string text = text_of(2000);
  const std::vector<std::string> table = lines_of(text.substr(text.find("number    %   Description \n")));
  // The heading, one line for each of codes 9 to 30 with zeros included, and the empty string
  // after the last line end: 1 + 22 + 1 = 24.
  ASSERT_EQ(table.size(), 24u);
  EXPECT_EQ(table[1], "   1 33.33%   New Assets ");
  EXPECT_EQ(table[2], "   0  0.00%   No assigned value ");
  EXPECT_EQ(table[22], "   0  0.00%   Assets changed to unfunded ");
  EXPECT_EQ(table[23], "");
  // No asset rows between the column titles and the summary.
  EXPECT_EQ(text.find(rda_forensic_column_titles + "\n\f"), rda_forensic_banner.size() + 13);
}

// Every issue line counts in the total, new and deleted assets included,
// those left over when the walk ends as well; "No issues found" stands only
// where there is none. Each case adds the two studies of 2000 and 2001.
TEST_F(RDA_Forensic_Summary_Test, TotalIssuesCountsEveryIssue) {
  struct Case {
    const char* name;
    void (*add_years)();
    const char* total_issues;
    const char* per_asset;
    std::vector<std::string> table;  // empty: "No issues found"
  };
  const Case cases[] = {
      {"none",
       [] {
         // The category rows carry no figures; Asphalt moves with inflation as in the quiet years,
         // so 0 issues over 1 asset gives 0.00.
         add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:5:10:1000:500:500"});
         add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:4:10:1030:618:618"});
       },
       "0", "0.00", {}},
      {"a new asset left at the end and an unassigned item",
       [] {
         add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:5:10:1000:500:500"});
         // Asphalt's assigned value of 0 raises No assigned value; Curbs is still unread in the
         // later study when the earlier one runs out, so the tail counts it new: 2 issues over 2
         // assets, 50.00% each.
         add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:4:10:1030:618:0",
                             "010.000.03:Parking Lot:Curbs:9:10:10:1:1"});
       },
       "2", "1.00", {"   1 50.00%   New Assets ", "   1 50.00%   No assigned value "}},
      {"a new asset inside the walk",
       [] {
         add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.03:Parking Lot:Curbs:5:10:100:50:50"});
         // Striping sorts before the earlier Curbs and is new inside the walk; Curbs moves with
         // inflation, 1.03 * 100 = 103 and 0.6 * 103 = 61.8, so 1 issue over 2 assets gives 0.50.
         add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.02:Parking Lot:Striping:9:10:10:1:1",
                             "010.000.03:Parking Lot:Curbs:4:10:103:61.8:61.8"});
       },
       "1", "0.50", {"   1 50.00%   New Assets "}},
      {"a deleted asset inside the walk",
       [] {
         // The earlier Striping sorts before the later Curbs and is deleted inside the walk, where
         // only Curbs adds to the asset count: 1 issue over 1 asset, 1.00 and 100.00%.
         add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.02:Parking Lot:Striping:9:10:10:1:1",
                             "010.000.03:Parking Lot:Curbs:5:10:100:50:50"});
         add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.03:Parking Lot:Curbs:4:10:103:61.8:61.8"});
       },
       "1", "1.00", {"   1 100.00%   Asset deleted "}},
      {"a deleted asset left at the end",
       [] {
         // Curbs is left over in the earlier study, and the tail counts it as an asset and as
         // deleted: 1 issue over 2 assets.
         add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:5:10:1000:500:500",
                             "010.000.03:Parking Lot:Curbs:9:10:10:1:1"});
         add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt:4:10:1030:618:618"});
       },
       "1", "0.50", {"   1 50.00%   Asset deleted "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_stores();
    inflation_rates = {rate_row(2000, 0.021, 0.03, 0.0)};
    add_names(rda_name_list, rda_name_map,
              {"010.000.00:Parking Lot", "010.000.01:Asphalt", "010.000.02:Striping", "010.000.03:Curbs"});
    c.add_years();
    const std::string text = text_of(2000);
    // "Total Assets \n" is 14 characters, so the slice starts on the Total Issues line, whose
    // count is right-aligned in 13.
    const std::string counts = text.substr(text.find("Total Assets \n") + 14);
    std::string expected;
    append_right(expected, c.total_issues, 13);
    expected += "   Total Issues \n";
    EXPECT_EQ(counts.substr(0, expected.size()), expected);
    EXPECT_NE(counts.find(std::string(c.per_asset) + "   Issues / Asset\n"), std::string::npos);
    const std::size_t table = text.find("number    %   Description \n");
    if (c.table.empty()) {
      EXPECT_EQ(table, std::string::npos);
      EXPECT_EQ(text.substr(text.size() - 16), "No issues found\n");
      continue;
    }
    ASSERT_NE(table, std::string::npos);
    std::vector<std::string> expected_rows = c.table;
    expected_rows.insert(expected_rows.begin(), "number    %   Description ");
    expected_rows.push_back("");
    EXPECT_EQ(lines_of(text.substr(table)), expected_rows);
    EXPECT_EQ(text.find("No issues found"), std::string::npos);
  }
}

// Only 2000 has a study: for 1999 the earlier year is missing, for 2000 the later one; each failed
// call writes no text and logs one line, and the colon-separated form returns null.
TEST_F(RDA_Forensic_Summary_Test, AMissingStudyIsALogLine) {
  add_rda_year(2000, {"010.000.00:Parking Lot"});
  Output_Capture capture;
  EXPECT_EQ(text_of(1999), "");
  EXPECT_EQ(text_of(2000), "");
  RDA_Forensic_Report report(settings);
  EXPECT_EQ(report.csv_report(2000), nullptr);
  EXPECT_EQ(capture.console(),
            "RDA Forensic: from year 1999 report does not exist.\n"
            "RDA Forensic:  to year 2001 report does not exist.\n"
            "RDA Forensic:  to year 2001 report does not exist.\n");
}

TEST_F(RDA_Forensic_Summary_Test, ColonSeparatedSummary) {
  add_busy_years();
  OReport::set_summary_only(true);
  RDA_Forensic_Report report(settings);
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2000));
  ASSERT_NE(lines, nullptr);
  // 3 assets, 4 issues, this year's totals 1100, 550, 550, no unfunded liability, 4 / 3 = 1.33, 1
  // deferred of 1 to be maintained = 100.00, and 1000 to 1100 = 10.00.
  std::vector<std::string> expected = {"3::",     "4::",    "1100.00::", "550.00::", "550.00::",
                                       "0.00::",  "1.33::", "100.00::",  "10.00::"};
  for (int code = 9; code <= 30; ++code) {
    // New, deleted, deferred, to be maintained and cost not changed, each 1 of 3 assets; 27 has
    // its line here too.
    const bool counted = code == 9 || code == 17 || code == 25 || code == 27 || code == 29;
    expected.push_back(counted ? "1:33.33:" : "0:0.00:");
  }
  EXPECT_EQ(*lines, expected);
  EXPECT_TRUE(OReport::is_summary_only());
  std::unique_ptr<std::vector<std::string>> titles(report.row_titles());
  EXPECT_EQ(*titles, rda_forensic_rows);
  EXPECT_EQ(RDA_Forensic_Report::count_percent_fields(7, 118), "7:5.93:");
  EXPECT_EQ(RDA_Forensic_Report::count_field(118), "118:");
  EXPECT_EQ(RDA_Forensic_Report::amount_field(2345.6), "2345.60:");
}

// The text's stream is the report's only while the text runs: the walk of
// the colon-separated form after it writes nothing there.
TEST_F(RDA_Forensic_Summary_Test, AColonSeparatedFormAfterATextWritesNoText) {
  add_busy_years();
  RDA_Forensic_Report report(settings);
  std::ostringstream out;
  report.text_report(2000, out);
  const std::string text = out.str();
  ASSERT_NE(text, "");
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2000));
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(out.str(), text);
}

// Full output adds the compared rows ahead of the summary lines. The walk's
// issue texts have no stream in this form; a tail row's text goes through
// the printer, so it is a line of its own.
TEST_F(RDA_Forensic_Summary_Test, ColonSeparatedRows) {
  add_busy_years();
  RDA_Forensic_Report report(settings);
  std::unique_ptr<std::vector<std::string>> lines(report.csv_report(2000));
  ASSERT_NE(lines, nullptr);
  // Asphalt's two rows and a blank ":::", Striping's row and a blank, Curbs' tail row and its text
  // make 3 + 2 + 2 = 7 lines, followed by the 9 summary lines and the 22 code lines.
  ASSERT_EQ(lines->size(), 31u + 7u);
  // Asphalt shows for both years because the match advances both sides; the new Striping only for
  // the later one.
  EXPECT_EQ(std::vector<std::string>(lines->begin(), lines->begin() + 7),
            (std::vector<std::string>{"010.000.01:Asphalt:0:10:1000:1000:1000:", "010.000.01:Asphalt:0:10:1000:1000:1000:",
                                      ":::", "010.000.02:Striping:9:10:100:10:10:", ":::",
                                      "010.000.03:Curbs:5:10:7:3:3:", "Asset deleted "}));
  EXPECT_FALSE(OReport::is_summary_only());
}

}  // namespace
