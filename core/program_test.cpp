// The built program, run from an empty folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "core/test_support.h"

namespace fs = std::filesystem;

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

// What no log may be at the log's path: the run says so once, goes on
// without its log, writes its report whole and ends with 2; what was there
// stays as it was.
TEST(Program_Test, ALogThatCannotBeOpenedIsToldAndTheRunGoesOn) {
  const std::string arguments = "--Reports=unaudited --Year=2013";
  const std::string report = "/VEK_Reports/2013_Unaudited_RAW_Report.txt";
  const Program_Run first = run_program(arguments);
  ASSERT_EQ(first.exit_status, 0);
  const std::string whole = read_file(first.folder + report);
  ASSERT_FALSE(whole.empty());
  const std::size_t echo = first.out.find('\n') + 1;
  const std::string log = first.folder + "/brenvik.log";
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [&] { fs::create_directory(log); }, "Is a directory"},
      {"a FIFO", [&] { ::mkfifo(log.c_str(), 0666); }, "Not a regular file"},
      {"a link to /dev/full", [&] { fs::create_symlink("/dev/full", log); }, "Not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(log);
    fs::remove_all(first.folder + "/VEK_Reports");
    c.make();
    const fs::file_type made = fs::symlink_status(log).type();
    Run_Setup setup;
    setup.timeout_seconds = 10;  // a FIFO that is opened would block
    const Program_Run run = rerun_program(first.folder, arguments, setup);
    EXPECT_EQ(run.exit_status, 2) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, first.out.substr(0, echo) + "[ERROR] Unable to open the log: ./brenvik.log: " + c.reason +
                           "\n" + first.out.substr(echo));
    EXPECT_EQ(read_file(first.folder + report), whole);
    EXPECT_EQ(fs::symlink_status(log).type(), made);
  }
}

TEST(Program_Test, ALinkToAFileIsReplacedByTheLog) {
  const Program_Run first = run_program("--Reports=unaudited --Year=2013");
  const std::string log = read_file(first.folder + "/brenvik.log");
  ASSERT_FALSE(log.empty());
  fs::remove(first.folder + "/brenvik.log");
  std::ofstream(first.folder + "/kept.txt") << "no log";
  fs::create_symlink("kept.txt", first.folder + "/brenvik.log");
  const Program_Run second = rerun_program(first.folder, "--Reports=unaudited --Year=2013");
  EXPECT_EQ(second.exit_status, 0);
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(fs::symlink_status(first.folder + "/brenvik.log").type(), fs::file_type::regular);
  EXPECT_EQ(read_file(first.folder + "/brenvik.log"), log);
  EXPECT_EQ(read_file(first.folder + "/kept.txt"), "no log");
}

// A log that fills up (at a file-size limit, with every report sent into it)
// is told once; the reports after it are told lost, and the run goes on.
TEST(Program_Test, ALogThatCannotBeWrittenIsToldOnce) {
  const unsigned long long limit = 100000;
  const Program_Run first = run_program("--Help");
  std::ofstream(first.folder + "/VEK_Reports") << "in the way";
  Run_Setup setup;
  setup.file_size_limit = limit;
  const Program_Run run = rerun_program(first.folder, "", setup);
  EXPECT_EQ(run.exit_status, 2) << run.err;
  const std::string told = "[ERROR] Unable to write the log: ./brenvik.log: File too large\n";
  const std::size_t at = run.out.find(told);
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_EQ(run.out.find(told, at + 1), std::string::npos);
  EXPECT_NE(run.out.find("[ERROR] Report lost: ", at), std::string::npos);
  EXPECT_EQ(fs::file_size(first.folder + "/brenvik.log"), limit);
  EXPECT_NE(run.out.find("\n\n\nBrenvik Complete\n"), std::string::npos);
}

// The second run starts while the first holds the log, waits for it to end,
// and then writes its own log from the start: one run's whole log. Their
// logs differ, so that text of the first one could not pass for the second's.
TEST(Program_Test, RunsOfOneProgramTakeTurnsOnTheLog) {
  const std::string arguments = "--Reports=unaudited --Year=2013";
  const std::string whole = read_file(run_program(arguments).folder + "/brenvik.log");
  const Program_Run first = run_program("--Help");
  const std::string log = first.folder + "/brenvik.log";
  fs::remove(log);
  // A default run held in its middle by a console nobody reads.
  Held_Console console(4096);
  ASSERT_TRUE(console.ready());
  Run_Setup held_setup;
  held_setup.output = console.write_end();
  const pid_t held = start_program(first.folder, "", held_setup);
  ASSERT_GT(held, 0);
  console.close_write_end();
  EXPECT_TRUE(comes_true([&] { return fs::exists(log) && fs::file_size(log) > 0; }));
  Run_Setup setup;
  std::future<Program_Run> next = std::async(std::launch::async, [&] { return rerun_program(first.folder, arguments, setup); });
  const std::string waiting = "\nWaiting for another run of the program to finish\n";
  EXPECT_TRUE(comes_true([&] { return read_file(first.folder + "/brenvik.stdout").find(waiting) != std::string::npos; }));
  console.drain();
  EXPECT_EQ(finish_program(held, first.folder, held_setup).exit_status, 0);
  const Program_Run run = next.get();
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const std::string text = read_file(log);
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(text, whole);
}

TEST(Program_Test, RunsWithALocaleThatIsNotInstalled) {
  const Program_Run run = run_program("", "LANG=xx_YY.UTF-8 LC_ALL=xx_YY.UTF-8");
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_NE(run.out.find("Brenvik Complete"), std::string::npos);
}

}  // namespace
