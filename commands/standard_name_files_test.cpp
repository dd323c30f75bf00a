// The standard-name reports' files over the embedded documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commands/multi_year_report_command.h"
#include "commands/report_command_test_support.h"
#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/canonized_reports.h"
#include "reports/report_test_support.h"

namespace {

std::size_t colons(const std::string& line) { return static_cast<std::size_t>(std::count(line.begin(), line.end(), ':')); }

class Standard_Name_Files_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
    Report_Commands::reset_settings();
    Report_Commands::set_csv(true);
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    reset_stores();
  }

  // Runs the multi-year command over the report; the console.
  static std::string run(OReport* report) {
    Multi_Year_Report_Command command(report, report->name());
    Output_Capture capture;
    command.run();
    return capture.console();
  }

  Working_Folder folder_;
};

// Golden files checked line by line against the documents and the tables:
// a heading over the row titles, their empty field and the values, then
// each title with its values.
TEST_F(Standard_Name_Files_Test, TheBudgetAndStudyOf2000) {
  Report_Commands::set_begin(2000);
  Report_Commands::set_end(2000);
  EXPECT_EQ(run(new Unaudited_Canonized_Report(false)), "");
  EXPECT_EQ(run(new RDA_Canonized_Report(false)), "");
  EXPECT_EQ(report_file_names(),
            (std::vector<std::string>{"2000_RDA_STD_Report.csv", "2000_Unaudited_STD_Report.csv"}));
  EXPECT_EQ(report_file("2000_Unaudited_STD_Report.csv"), golden_file("commands/testdata/2000_Unaudited_STD_Report.csv"));
  EXPECT_EQ(report_file("2000_RDA_STD_Report.csv"), golden_file("commands/testdata/2000_RDA_STD_Report.csv"));
}

// One row per title, each year's values in its own group under its label;
// the year and header rows end with one more empty field.
TEST_F(Standard_Name_Files_Test, AllYearsSideBySide) {
  Report_Commands::set_multi(false);
  Report_Commands::set_begin(2000);
  Report_Commands::set_end(2002);
  const struct {
    OReport* report;
    const char* year_row;
    const char* header_row;
    std::size_t group_fields;
  } cases[] = {
      {new Audited_Canonized_Report(false), "::2000:::2001:::2002::::", "::Op:Repl:Total:Op:Repl:Total:Op:Repl:Total::",
       3},
      {new Unaudited_Canonized_Report(false), "::2000:2001:2002::", "::Total:Total:Total::", 1},
      {new RDA_Canonized_Report(false), "::2000:::::2001:::::2002::::::",
       "::rem:use:cost:fund:assign:rem:use:cost:fund:assign:rem:use:cost:fund:assign::", 5},
  };
  for (const auto& c : cases) {
    const std::string name = c.report->name();
    const std::unique_ptr<std::vector<std::string>> titles(c.report->row_titles());
    EXPECT_EQ(run(c.report), "") << name;
    const std::vector<std::string> lines = lines_of(report_file(name + ".csv"));
    ASSERT_EQ(lines.size(), titles->size() + 2) << name;
    EXPECT_EQ(lines[0], c.year_row);
    EXPECT_EQ(lines[1], c.header_row);
    const std::size_t fields = 2 + 3 * c.group_fields;
    for (std::size_t row = 2; row < lines.size(); ++row) {
      EXPECT_EQ(colons(lines[row]), fields) << name << " " << lines[row];
      EXPECT_EQ(lines[row].substr(0, (*titles)[row - 2].size()), (*titles)[row - 2]) << name;
    }
  }
  const std::vector<std::string> budget = lines_of(report_file("Unaudited_STD_Report.csv"));
  EXPECT_NE(std::find(budget.begin(), budget.end(), "505.000.01:Homeowners Association Fees:442500:456170:470263:"),
            budget.end());
}

}  // namespace
