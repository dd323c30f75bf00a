// The built program writing the forensic report, alone and in the default run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace {

TEST(Forensic_Program_Test, OneFilePerYearPair) {
  const Program_Run run = run_program("--Reports=forensic");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(report_files(run.folder), (std::map<std::string, std::vector<int>>{{"Forensic_Report.txt", years(2001, 2022)}}));
  EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos);
  const std::string text = read_file(run.folder + "/VEK_Reports/2022_Forensic_Report.txt");
  EXPECT_NE(text.find("For 2021 to 2022\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST(Forensic_Program_Test, SummaryInOneFile) {
  const Program_Run run = run_program("--Reports=forensic --Year=2005-2006 --Output=single --Type=summary");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(report_files(run.folder), (std::map<std::string, std::vector<int>>{{"Forensic_Report_Sum.txt", {0}}}));
  const std::string text = read_file(run.folder + "/VEK_Reports/Forensic_Report_Sum.txt");
  EXPECT_NE(text.find("For 2004 to 2005\n"), std::string::npos);
  EXPECT_NE(text.find("For 2005 to 2006\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 6);
}

// The first year allowed has no year before it to compare with.
TEST(Forensic_Program_Test, AnEmptyRangeIsAnErrorLine) {
  for (const char* output : {"", " --Output=single"}) {
    SCOPED_TRACE(output);
    const Program_Run run = run_program(std::string("--Reports=forensic --Year=2000") + output);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.out.find("[ERROR] End Year (2000) less than Begin Year (2001)\n"), std::string::npos);
    EXPECT_EQ(report_files(run.folder), (std::map<std::string, std::vector<int>>{}));
  }
}

// The forensic report runs first and leaves the studies sorted by number;
// the reserve-study files after it are as without it.
TEST(Forensic_Program_Test, TheReserveStudyFilesAfterTheForensicReport) {
  const Program_Run alone = run_program("--Reports=rda");
  const Program_Run after = run_program("--Reports=forensic,rda");
  ASSERT_EQ(report_files(after.folder).at("RDA_RAW_Report.txt"), years(2000, 2022));
  EXPECT_EQ(report_files(after.folder).at("Forensic_Report.txt"), years(2001, 2022));
  for (int year : years(2000, 2022)) {
    const std::string name = "/VEK_Reports/" + std::to_string(year) + "_RDA_RAW_Report.txt";
    EXPECT_EQ(read_file(after.folder + name), read_file(alone.folder + name)) << year;
  }
}

TEST(Forensic_Program_Test, TheDefaultRunFromAnEmptyFolder) {
  const Program_Run run = run_program("");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos);
  const std::string closing = "\n\nBrenvik Complete\n";
  ASSERT_GE(run.out.size(), closing.size());
  EXPECT_EQ(run.out.substr(run.out.size() - closing.size()), closing);
  // The name lists are one file each; the reserve-study command writes one
  // file per year with the category and remaining-life pages.
  const std::map<std::string, std::vector<int>> expected = {
      {"Audited_Name_Report.txt", {0}},
      {"Audited_RAW_Report.txt", years(2000, 2021)},
      {"Forensic_Report.txt", years(2001, 2022)},
      {"RDA_Name_Report.txt", {0}},
      {"RDA_RAW_Report.txt", years(2000, 2022)},
      {"Unaudited_Name_Report.txt", {0}},
      {"Unaudited_RAW_Report.txt", years(2000, 2022)},
  };
  EXPECT_EQ(report_files(run.folder), expected);
}

}  // namespace
