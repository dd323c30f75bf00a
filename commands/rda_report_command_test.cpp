#include "commands/rda_report_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "commands/report_queue.h"
#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/canonized_reports.h"
#include "reports/raw_reports.h"
#include "reports/rda_rem_report.h"
#include "reports/report_test_support.h"

namespace {

class RDA_Command_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
    Report_Commands::set_begin(1990);
    Report_Commands::set_end(3000);
    Report_Commands::set_text(true);
    category_ = new Fake_Report(2000, 2005);
    category_->label = "cat";
    remaining_ = new Fake_Report(2002, 2008);
    remaining_->label = "rem";
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    Report_Commands::reset_settings();
  }

  std::string run() {
    RDA_Report_Command command(category_, remaining_, "Fake");
    Output_Capture capture;
    command.run();
    finished_ = {category_->finished, remaining_->finished};
    return capture.console();
  }

  Working_Folder folder_;
  Fake_Report* category_;   // owned by the command of the test
  Fake_Report* remaining_;  // owned by the command of the test
  std::vector<int> finished_;
};

// The years both reports have; each file holds the category page, a form
// feed and the remaining-life page, whatever page break the first carried.
TEST_F(RDA_Command_Test, OneFilePerYearOfBothReports) {
  category_->set_page_break();
  EXPECT_EQ(run(), "");
  EXPECT_EQ(report_file_names(), (std::vector<std::string>{"2002_Fake.txt", "2003_Fake.txt", "2004_Fake.txt",
                                                           "2005_Fake.txt"}));
  EXPECT_EQ(report_file("2004_Fake.txt"), "cat of 2004\n\frem of 2004\n");
  EXPECT_EQ(finished_, (std::vector<int>{1, 1}));
}

TEST_F(RDA_Command_Test, OneFileForAllYears) {
  Report_Commands::set_multi(false);
  Report_Commands::set_begin(2003);
  run();
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"Fake.txt"});
  EXPECT_EQ(report_file("Fake.txt"),
            "cat of 2003\n\frem of 2003\n\fcat of 2004\n\frem of 2004\n\fcat of 2005\n\frem of 2005\n");
}

// As the multi-year command does, so that a summary never replaces the
// full report.
TEST_F(RDA_Command_Test, SummaryFilesAreNamedApart) {
  OReport::set_summary_only(true);
  run();
  EXPECT_EQ(report_file_names(), (std::vector<std::string>{"2002_Fake_Sum.txt", "2003_Fake_Sum.txt",
                                                           "2004_Fake_Sum.txt", "2005_Fake_Sum.txt"}));
  Report_Commands::set_multi(false);
  std::filesystem::remove_all("VEK_Reports");
  category_ = new Fake_Report(2000, 2005);
  remaining_ = new Fake_Report(2002, 2008);
  run();
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"Fake_Sum.txt"});
}

TEST_F(RDA_Command_Test, ColonSeparatedOutputWritesNothing) {
  Report_Commands::set_text(false);
  Report_Commands::set_csv(true);
  EXPECT_EQ(run(), "");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{});
  EXPECT_EQ(finished_, (std::vector<int>{1, 1}));
}

TEST_F(RDA_Command_Test, ReportsWithoutACommonYearWriteNothing) {
  delete remaining_;
  remaining_ = new Fake_Report(2007, 2008);
  EXPECT_EQ(run(), "[ERROR] End Year (2005) less than Begin Year (2007)\n");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{});
  EXPECT_EQ(finished_, (std::vector<int>{0, 0}));
}

TEST_F(RDA_Command_Test, AMissingReportRunsNothing) {
  delete remaining_;
  RDA_Report_Command command(category_, nullptr, "Fake");
  command.run();
  EXPECT_EQ(category_->finished, 0);
  EXPECT_EQ(report_file_names(), std::vector<std::string>{});
}

// A year whose page fails is removed from the per-year files and reported
// in the one file, which goes on with the next year.
TEST_F(RDA_Command_Test, AFailedPageIsHandledLikeTheMultiYearCommands) {
  remaining_->throw_year = 2003;
  EXPECT_EQ(run(), "[ERROR] Not written after an error: 2003_Fake.txt: boom\n");
  EXPECT_EQ(report_file_names(), (std::vector<std::string>{"2002_Fake.txt", "2004_Fake.txt", "2005_Fake.txt"}));
  std::filesystem::remove_all("VEK_Reports");
  SetUp();
  Report_Commands::set_multi(false);
  Report_Commands::set_end(2004);
  category_->throw_year = 2003;
  EXPECT_EQ(run(), "[ERROR] Report of 2003 failed: boom\n");
  EXPECT_EQ(report_file("Fake.txt"), "cat of 2002\n\frem of 2002\n\fcat of 2003\n\fcat of 2004\n\frem of 2004\n");
}

Report_Install install_of_rda() {
  Report_Install install = new_install();
  install[rda_position].selected = true;
  return install;
}

// The year that ends the first line of a page that ends in one.
std::string heading_year_of(const std::string& page) {
  for (const std::string& line : lines_of(page))
    if (line.size() >= 4 && line.find_first_not_of("0123456789", line.size() - 4) == std::string::npos)
      return line.substr(line.size() - 4);
  return "";
}

// The amounts of the page's grand total line, or "".
std::string grand_total_of(const std::string& page) {
  for (const std::string& line : lines_of(page)) {
    const std::size_t at = line.find("Grand  Total");
    if (at != std::string::npos) return line.substr(at);
  }
  return "";
}

// The embedded studies.
class RDA_Command_Real_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
    Report_Commands::reset_settings();
    Report_Commands::set_text(true);
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    reset_stores();
  }

  static void run(bool canonized) {
    OReport* category = canonized ? static_cast<OReport*>(new RDA_Canonized_Report(false)) : new RDA_Cat_Report(false);
    RDA_Report_Command command(category, new RDA_Rem_Report(false), category->name());
    Output_Capture quiet;
    command.run();
  }

  static std::map<std::string, std::string> files() {
    std::map<std::string, std::string> contents;
    for (const std::string& name : report_file_names()) contents[name] = report_file(name);
    return contents;
  }

  Working_Folder folder_;
};

TEST_F(RDA_Command_Real_Test, TheCategoryPageAFormFeedAndTheRemainingLifePage) {
  Report_Commands::set_begin(2005);
  Report_Commands::set_end(2005);
  run(false);
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_RDA_RAW_Report.txt"});
  std::ostringstream category;
  {
    Output_Capture quiet;
    RDA_Cat_Report(false).text_report(2005, category);
  }
  const std::string text = report_file("2005_RDA_RAW_Report.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  EXPECT_EQ(text, category.str() + "\f" + golden_file("reports/testdata/2005_RDA_Life_Report.txt"));
}

// What the year-over-year comparisons do to the stored studies (sorting
// them in place by number), or any other order, leaves every file as it was.
TEST_F(RDA_Command_Real_Test, TheFilesDoNotDependOnTheOrderOfTheStudies) {
  for (bool canonized : {false, true}) {
    Report_Commands::set_multi(canonized);
    run(canonized);
    const std::map<std::string, std::string> first = files();
    ASSERT_EQ(first.size(), canonized ? 23u : 1u);
    for (Asset_List* study : *rda_documents) std::sort(study->assets()->begin(), study->assets()->end(), asset_id_less);
    run(canonized);
    EXPECT_EQ(files(), first) << canonized;
    for (Asset_List* study : *rda_documents) std::reverse(study->assets()->begin(), study->assets()->end());
    run(canonized);
    EXPECT_EQ(files(), first) << canonized;
    std::filesystem::remove_all("VEK_Reports");
  }
}

// The standard-name form built as the command line builds it: both pages
// of every year's file are of the same study, so they show the same year
// and, every item being funded or zero, the same grand total.
TEST_F(RDA_Command_Real_Test, StandardNamePagesShowOneStudy) {
  Report_Commands::set_canonized(true);
  Report_Commands::set_multi(true);
  Report_Commands::set_begin(1990);
  Report_Commands::set_end(3000);
  std::vector<Report_Commands*> queue;
  queue_report_commands(install_of_rda(), false, queue);
  ASSERT_EQ(queue.size(), 1u);
  {
    Output_Capture quiet;
    queue.front()->run();
  }
  delete queue.front();
  const std::vector<std::string> names = report_file_names();
  EXPECT_EQ(names.size(), rda_documents->size());
  for (const std::string& name : names) {
    const std::string text = report_file(name);
    const std::size_t feed = text.find('\f');
    ASSERT_NE(feed, std::string::npos) << name;
    const std::string category = text.substr(0, feed);
    const std::string remaining = text.substr(feed + 1);
    EXPECT_EQ(heading_year_of(category), name.substr(0, 4)) << name;
    EXPECT_EQ(heading_year_of(remaining), name.substr(0, 4)) << name;
    EXPECT_EQ(grand_total_of(category), grand_total_of(remaining)) << name;
    EXPECT_NE(grand_total_of(category), "") << name;
  }
}

}  // namespace
