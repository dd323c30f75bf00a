// The multi-year command over the embedded budgets: files of the budgets
// of 2011 and 2012, reported as 2010 and 2011.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "commands/report_command_test_support.h"
#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/raw_reports.h"
#include "reports/report_test_support.h"

namespace fs = std::filesystem;

namespace {

// Each test feeds the embedded documents quietly, sets the range 2010 to 2011 and turns on both
// text and CSV output. TearDown resets the settings and stores, so the next test starts empty.
class Multi_Year_Real_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
    Report_Commands::reset_settings();
    Report_Commands::set_begin(2010);
    Report_Commands::set_end(2011);
    Report_Commands::set_text(true);
    Report_Commands::set_csv(true);
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    reset_stores();
  }

  // Runs the command over the input-name budget report; the console.
  static std::string run_budgets() {
    // A new report on each call; the name string is the one the output files carry.
    Multi_Year_Report_Command command(new Unaudited_Report(true), "Unaudited_Normal_Report");
    Output_Capture capture;
    command.run();
    return capture.console();
  }

  static std::string text_of(int year) {
    Unaudited_Report report(true);
    Output_Capture quiet;
    std::ostringstream out;
    // Renders the same report class directly, so a written file can be compared with what the
    // report itself produces for that year.
    report.text_report(year, out);
    return out.str();
  }

  static std::vector<std::string> csv_of(int year) {
    Unaudited_Report report(true);
    Output_Capture quiet;
    // csv_report returns a new vector; the unique_ptr deletes it once the copy is returned.
    std::unique_ptr<std::vector<std::string>> lines(report.csv_report(year));
    return *lines;
  }

  Working_Folder folder_;
};

TEST_F(Multi_Year_Real_Test, OneFilePerYear) {
  // Each budget year shows one start and end pair per pass. The pair of years 2011 and 2012
  // appears twice, with text and CSV both on.
  EXPECT_EQ(run_budgets(),
            "Start of FSM for 2011 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n"
            "Start of FSM for 2012 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n"
            "Start of FSM for 2011 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n"
            "Start of FSM for 2012 Unaudited_Normal_Report\nEnd of FSM for Unaudited_Normal_Report\n\n");
  const std::string text = report_file("2011_Unaudited_Normal_Report.txt");
  EXPECT_EQ(text, text_of(2011));
  EXPECT_EQ(squeezed(text).back(), "Excess(deficiency) Total $0.00");
  const std::vector<std::string> csv = lines_of(report_file("2011_Unaudited_Normal_Report.csv"));
  EXPECT_EQ(csv.front(), "AssetID:Category/Subcategory Name:Cost:");
  EXPECT_EQ(csv[5], "505.000.01:Assessments - Owners:637500:");
  EXPECT_EQ(csv.back(), ":Excess(deficiency)  Total:0:");
  // File names carry the reported year, one before the budget year, so 2010 files exist alongside
  // the 2011 ones.
  EXPECT_TRUE(fs::exists("VEK_Reports/2010_Unaudited_Normal_Report.txt"));
  EXPECT_TRUE(fs::exists("VEK_Reports/2010_Unaudited_Normal_Report.csv"));
}

TEST_F(Multi_Year_Real_Test, OneFileForAllYears) {
  // With multi off, every year goes into one file per format.
  Report_Commands::set_multi(false);
  run_budgets();
  std::string second_page = text_of(2011);
  // The years' text pages are joined by a single form feed.
  EXPECT_EQ(report_file("Unaudited_Normal_Report.txt"), text_of(2010) + "\f" + second_page);
  const std::vector<std::string> csv = lines_of(report_file("Unaudited_Normal_Report.csv"));
  // Each year label is followed by one colon per field of its group, three here, and the line ends
  // with one more colon.
  EXPECT_EQ(csv[0], "2010:::2011::::");
  EXPECT_EQ(csv[1], "AssetID:Category/Subcategory Name:Cost:AssetID:Category/Subcategory Name:Cost::");
  // Row k holds line k of each year, or three empty fields where a year has no more.
  const std::vector<std::string> first = csv_of(2010);
  const std::vector<std::string> second = csv_of(2011);
  ASSERT_EQ(csv.size(), 2 + std::max(first.size(), second.size()));
  for (std::size_t k = 0; k + 2 < csv.size(); ++k) {
    // A year with no line at row k gets ":::", the three empty fields its group spans.
    const std::string expected = (k < first.size() ? first[k] : ":::") + (k < second.size() ? second[k] : ":::");
    EXPECT_EQ(csv[k + 2], expected) << k;
  }
}

}  // namespace
