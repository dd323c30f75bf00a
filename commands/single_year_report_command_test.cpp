/*
 * Checks the single-year command against a fake report whose own years are 2000 to 2001, while the
 * range starts at 2010, so the contents show that the year used is the one set. Each case sets the
 * text, colon-separated, per-year and summary switches. It then compares the files written, their
 * contents, the single finish and a quiet console.
 */
#include "commands/single_year_report_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

class Single_Year_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    Report_Commands::set_begin(2010);
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
  }

  Working_Folder folder_;
};

// The year is the first of the range as set, outside the report's own years.
TEST_F(Single_Year_Test, WritesTheFilesTheSettingsAskFor) {
  // For example, text with per year and summary yields no file at all, while the colon-separated
  // file appears even when the output is not per year.
  const struct {
    bool text, csv, multi, summary;
    std::vector<std::string> files;
  } cases[] = {
      {true, false, true, false, {"Fake.txt"}},
      {true, false, false, false, {}},
      {true, false, true, true, {}},
      {false, true, true, true, {"Fake.csv"}},
      {false, true, false, false, {"Fake.csv"}},
      {true, true, true, false, {"Fake.csv", "Fake.txt"}},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.text ? "text " : "") + (c.csv ? "csv " : "") +
                             (c.multi ? "per year " : "single ") + (c.summary ? "summary" : "full");
    Report_Commands::set_text(c.text);
    Report_Commands::set_csv(c.csv);
    Report_Commands::set_multi(c.multi);
    OReport::set_summary_only(c.summary);
    Fake_Report* report = new Fake_Report(2000, 2001);
    report->set_page_break();
    Single_Year_Report_Command command(report, "Fake");
    Output_Capture capture;
    command.run();
    EXPECT_EQ(report_file_names(), c.files) << what;
    // Mirrors the run's condition: text, per year and full output.
    const bool text_written = c.text && c.multi && !c.summary;
    EXPECT_EQ(report_file("Fake.txt"), text_written ? "text of 2010\n" : "") << what;
    EXPECT_EQ(report_file("Fake.csv"), c.csv ? "2010:a:\n2010:b:\n" : "") << what;
    EXPECT_EQ(report->finished, 1) << what;
    EXPECT_EQ(capture.console(), "") << what;
    // Cleared after each case, so the next case's file list holds only its own files.
    std::filesystem::remove_all("VEK_Reports");
  }
}

// After the settings reset, per year is on and output is full, so the text is attempted. Its throw
// at 2010 is logged and its file removed, and the colon-separated file and the finish still
// happen.
TEST_F(Single_Year_Test, AFailedTextIsRemovedAndTheRunGoesOn) {
  Report_Commands::set_text(true);
  Report_Commands::set_csv(true);
  Fake_Report* report = new Fake_Report(2000, 2001);
  report->throw_year = 2010;
  Single_Year_Report_Command command(report, "Fake");
  Output_Capture capture;
  command.run();
  EXPECT_EQ(capture.console(), "[ERROR] Not written after an error: Fake.txt: boom\n");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"Fake.csv"});
  EXPECT_EQ(report->finished, 1);
}

TEST_F(Single_Year_Test, NoLinesGiveAnEmptyFile) {
  Report_Commands::set_csv(true);
  Fake_Report* report = new Fake_Report(2000, 2001);
  report->no_lines.insert(2010);
  Single_Year_Report_Command command(report, "Fake");
  command.run();
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"Fake.csv"});
  EXPECT_EQ(report_file("Fake.csv"), "");
}

}  // namespace
