// The built program, run from an empty folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/test_support.h"

namespace {

TEST(Program_Test, EchoesArgumentsLogsAndCompletes) {
  const Program_Run run = run_program("");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "[1]  ./brenvik  \n");
  const std::string closing = "\n\n\nBrenvik Complete\n";
  ASSERT_GE(run.out.size(), closing.size());
  EXPECT_EQ(run.out.substr(run.out.size() - closing.size()), closing);
  const std::string log = read_file(run.folder + "/brenvik.log");
  EXPECT_EQ(log.substr(log.size() - closing.size() + 1), closing.substr(1));
  EXPECT_NE(run.out.find("\nReport_Commands\n"), std::string::npos);
}

TEST(Program_Test, TheNextRunTruncatesTheLog) {
  const Program_Run first = run_program("");
  const std::string log = read_file(first.folder + "/brenvik.log");
  ASSERT_FALSE(log.empty());
  const Program_Run second = rerun_program(first.folder, "");
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(read_file(first.folder + "/brenvik.log"), log);
}

// A folder in the log's place: the log is lost, the console gets every line.
TEST(Program_Test, ALogThatCannotBeOpenedLeavesTheConsoleWhole) {
  const Program_Run first = run_program("--Reports=unaudited --Year=2013");
  ASSERT_EQ(first.exit_status, 0);
  std::filesystem::remove(first.folder + "/brenvik.log");
  std::filesystem::remove_all(first.folder + "/VEK_Reports");
  std::filesystem::create_directory(first.folder + "/brenvik.log");
  const Program_Run second = rerun_program(first.folder, "--Reports=unaudited --Year=2013");
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(second.err, "");
  EXPECT_EQ(second.out, first.out);
  EXPECT_TRUE(std::filesystem::is_empty(first.folder + "/brenvik.log"));
  EXPECT_TRUE(std::filesystem::exists(first.folder + "/VEK_Reports/2013_Unaudited_RAW_Report.txt"));
}

TEST(Program_Test, RunsWithALocaleThatIsNotInstalled) {
  const Program_Run run = run_program("", "LANG=xx_YY.UTF-8 LC_ALL=xx_YY.UTF-8");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("Brenvik Complete"), std::string::npos);
}

}  // namespace
