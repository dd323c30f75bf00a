// The built program writing the name lists, the reserve-study command, the
// remaining-life report and the standard-name reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// Only the raw category report writes progress lines.
TEST(Name_List_Program_Test, WritesTheFilesTheOptionsAskFor) {
  // Each case gives the program's arguments, the report files expected in its run folder in the
  // order report_file_names gives, and whether progress lines appear. A few option sets, such as
  // --Output=single or --Type=summary alone with --Assets, or a colon-separated rda report, are
  // expected to write nothing.
  const struct {
    std::string arguments;
    std::vector<std::string> files;
    bool progress;
  } cases[] = {
      {"--Assets", {"Audited_Name_Report.txt", "RDA_Name_Report.txt", "Unaudited_Name_Report.txt"}, false},
      {"--Assets --Type=csv", {"Audited_Name_Report.csv", "RDA_Name_Report.csv", "Unaudited_Name_Report.csv"}, false},
      {"--Assets --Output=single", {}, false},
      {"--Assets --Type=summary", {}, false},
      {"--Reports=rda --Year=2005", {"2005_RDA_RAW_Report.txt"}, true},
      {"--Reports=rda --Type=csv", {}, false},
      {"--Reports=rda --Property=standard --Output=single --Year=2004-2006", {"RDA_STD_Report.txt"}, false},
      {"--Reports=remaining --Year=2005", {"2005_RDA_Life_Report.txt"}, false},
      {"--Reports=audited --Property=standard --Type=csv --Output=single --Year=2000-2001",
       {"Audited_STD_Report.csv"},
       false},
  };
  // Each case runs the built program separately. The checks are a zero exit status, no error line,
  // and progress lines in just the case that expects them.
  for (const auto& c : cases) {
    const Program_Run run = run_program(c.arguments);
    EXPECT_EQ(run.exit_status, 0) << c.arguments;
    EXPECT_EQ(report_file_names(run.folder), c.files) << c.arguments;
    EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos) << c.arguments;
    EXPECT_EQ(run.out.find("Start of FSM for ") != std::string::npos, c.progress) << c.arguments;
  }
}

TEST(Name_List_Program_Test, TheContentsOfTheFiles) {
  const Program_Run names = run_program("--Assets --Type=text,csv");
  EXPECT_EQ(read_file(names.folder + "/VEK_Reports/RDA_Name_Report.txt"),
            golden_file("reports/testdata/RDA_Name_Report.txt"));
  // Only the first 13 characters are compared, which is the name_flags line the file begins with.
  EXPECT_EQ(read_file(names.folder + "/VEK_Reports/Unaudited_Name_Report.csv").substr(0, 13), "name_flags:0\n");
  const Program_Run life = run_program("--Reports=remaining --Year=2005 --Type=summary");
  EXPECT_EQ(read_file(life.folder + "/VEK_Reports/2005_RDA_Life_Report_Sum.txt"),
            golden_file("reports/testdata/2005_RDA_Life_Report.txt"));
  const Program_Run study = run_program("--Reports=rda --Property=standard --Output=single --Year=2004-2006");
  const std::string text = read_file(study.folder + "/VEK_Reports/RDA_STD_Report.txt");
  // The text is split at each form feed, so pages[k] is the text between the k-th and (k+1)-th
  // feed.
  std::vector<std::string> pages(1);
  for (char c : text) {
    if (c == '\f')
      pages.emplace_back();
    else
      pages.back().push_back(c);
  }
  // Three years with two sort orders each make six pages. Even pages are sorted by category and
  // odd ones by remaining life, and page/2 gives the year offset, so page 3 is 2005.
  ASSERT_EQ(pages.size(), 6u);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::vector<std::string> rows = squeezed(pages[page]);
    EXPECT_EQ(rows[2], page % 2 == 0 ? "Sorted by Normalized Category" : "Sorted by Remaining Life") << page;
    EXPECT_EQ(rows[3], "For " + std::to_string(2004 + page / 2)) << page;
  }
}

}  // namespace
