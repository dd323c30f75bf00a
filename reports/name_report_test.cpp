/*
 * Tests the name-list reports against tables filled through the test helpers. The tests cover the
 * text and colon-separated output of each kind, an empty table, the effect of the summary setting,
 * and the built-in catalogue checked against golden files. Every test starts and ends with the
 * stores reset, so no test sees another's names.
 */
#include "reports/name_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// csv_report hands back a new vector the caller owns, so the result always goes through taken
// instead of being read in place.
std::vector<std::string> csv_of(OReport& report, int year) { return taken(report.csv_report(year)); }

class Name_Report_Test : public ::testing::Test {
 protected:
  void SetUp() override { reset_stores(); }
  // summary_only is a static shared by every report, and one test leaves it on. Turning it off
  // here keeps that from carrying into later tests.
  void TearDown() override {
    OReport::set_summary_only(false);
    reset_stores();
  }
};

// Only a category takes one blank; a subcategory and an item take three.
TEST_F(Name_Report_Test, ListsEachKindsOwnTableInNumberOrder) {
  // Of these, only 500.000.00 and 505.000.00 are categories, so only they get the single blank in
  // the expected text below.
  add_names(audited_name_list, audited_name_map, {"500.000.00:Revenue", "505.000.00:Assessments",
                                                  "505.001.00:Dues", "505.001.01:Monthly dues"});
  add_names(rda_name_list, rda_name_map, {"05.000.00:Concrete", "05.000.01:Concrete - Repairs"});
  add_names(unaudited_name_list, unaudited_name_map, {"680.002.00:Printing ", "680.002.01:Printing & Copying"});
  Audited_Name_Report audited(false);
  RDA_Name_Report rda(true);
  Unaudited_Name_Report unaudited(false);
  EXPECT_EQ(text_of(audited, 2005),
            "500.000.00 Revenue\n505.000.00 Assessments\n505.001.00   Dues\n505.001.01   Monthly dues\n");
  // The category number 05 comes out three digits wide as 005. Both names are printed whole, with
  // no cut to a column width.
  EXPECT_EQ(text_of(rda, 2005), "005.000.00 Concrete\n005.000.01   Concrete - Repairs\n");
  // Both unaudited numbers are subcategory or item numbers, so both lines take three blanks. The
  // trailing blank of "Printing " is kept as it was fed.
  EXPECT_EQ(text_of(unaudited, 2005), "680.002.00   Printing \n680.002.01   Printing & Copying\n");
  EXPECT_EQ(csv_of(rda, 2005),
            (std::vector<std::string>{"name_flags:0", "005.000.00:Concrete", "005.000.01:Concrete - Repairs"}));
  EXPECT_EQ(csv_of(unaudited, 1990), (std::vector<std::string>{"name_flags:0", "680.002.00:Printing ",
                                                               "680.002.01:Printing & Copying"}));
  // The year argument changes nothing: a list from 1990 and one from 2022 are the same text.
  EXPECT_EQ(text_of(audited, 1990), text_of(audited, 2022));
}

// With no names, the text is empty and the colon-separated form still has its "name_flags:0" line.
TEST_F(Name_Report_Test, AnEmptyTableGivesNoTextAndTheFirstLineOnly) {
  Audited_Name_Report report(true);
  EXPECT_EQ(text_of(report, 2000), "");
  EXPECT_EQ(csv_of(report, 2000), std::vector<std::string>{"name_flags:0"});
}

// A name list queued before a yearly report leaves summary output on.
TEST_F(Name_Report_Test, SummaryOutputNeitherShortensNorChanges) {
  // Two names give three colon-separated lines, the flag line plus one per name, whether or not
  // summary output is on.
  add_names(rda_name_list, rda_name_map, {"10.000.00:Parking Lot", "10.000.01:Overlay"});
  RDA_Name_Report report(false);
  const std::string full = text_of(report, 2000);
  OReport::set_summary_only(true);
  EXPECT_EQ(text_of(report, 2000), full);
  EXPECT_EQ(csv_of(report, 2000).size(), 3u);
  // Running the report does not switch summary output back off.
  EXPECT_TRUE(OReport::is_summary_only());
}

// The built-in tables, their golden lists checked against the tables line by line.
TEST_F(Name_Report_Test, TheBuiltInTables) {
  {
    // The capture lasts only for this block, so it spans the catalogue feed and none of the
    // checks.
    Output_Capture quiet;
    feed_catalogue(input_files);
  }
  // Each golden file pairs with its expected line count. The colon-separated form has one more
  // line than the text, the leading "name_flags:0".
  const struct {
    std::unique_ptr<OReport> report;
    const char* golden;
    std::size_t lines;
  } cases[] = {
      {std::make_unique<Audited_Name_Report>(false), "reports/testdata/Audited_Name_Report.txt", 84},
      {std::make_unique<RDA_Name_Report>(false), "reports/testdata/RDA_Name_Report.txt", 265},
      {std::make_unique<Unaudited_Name_Report>(false), "reports/testdata/Unaudited_Name_Report.txt", 158},
  };
  for (const auto& c : cases) {
    const std::string text = text_of(*c.report, 2000);
    EXPECT_EQ(text, golden_file(c.golden)) << c.golden;
    EXPECT_EQ(lines_of(text).size(), c.lines) << c.golden;
    EXPECT_EQ(csv_of(*c.report, 2000).size(), c.lines + 1) << c.golden;
  }
  const std::vector<std::string> unaudited = lines_of(text_of(*cases[2].report, 2000));
  // The trailing blank of "Printing " survives from the catalogue into the listed line.
  EXPECT_NE(std::find(unaudited.begin(), unaudited.end(), "680.002.00   Printing "), unaudited.end());
  const std::vector<std::string> rda = lines_of(text_of(*cases[1].report, 2000));
  EXPECT_EQ(rda.front(), "005.000.00 Concrete");
  std::string csv;
  // The lines are joined with newlines so they can be compared with the golden file as one string.
  for (const std::string& line : csv_of(*cases[1].report, 2000)) csv += line + "\n";
  EXPECT_EQ(csv, golden_file("reports/testdata/RDA_Name_Report.csv"));
}

}  // namespace
