// The built program, run from an empty folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "core/test_support.h"

namespace fs = std::filesystem;

namespace {

// A default run in `folder` whose console is a pipe of one page that nobody
// reads until finish(): the run stops in its middle, holding its log.
class Held_Run {
 public:
  explicit Held_Run(const std::string& folder) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    child_ = ::fork();
    if (child_ == 0) {
      if (::chdir(folder.c_str()) != 0 || ::dup2(ends[1], STDOUT_FILENO) < 0) _exit(127);
      ::alarm(60);
      ::execl("./brenvik", "./brenvik", static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(ends[1]);
    console_ = ends[0];
  }
  Held_Run(const Held_Run&) = delete;
  Held_Run& operator=(const Held_Run&) = delete;

  // Reads the console to its end; the run's exit status, -1 when it did not exit.
  int finish() {
    char buffer[4096];
    while (console_ >= 0 && ::read(console_, buffer, sizeof buffer) > 0) {
    }
    if (console_ >= 0) ::close(console_);
    console_ = -1;
    int status = 0;
    if (child_ <= 0 || ::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

 private:
  pid_t child_ = -1;
  int console_ = -1;
};

// Polls for up to 20 seconds.
bool comes_true(const std::function<bool()>& test) {
  for (int i = 0; i < 1000; ++i) {
    if (test()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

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
  Held_Run held(first.folder);
  EXPECT_TRUE(comes_true([&] { return fs::exists(log) && fs::file_size(log) > 0; }));
  Run_Setup setup;
  std::future<Program_Run> next = std::async(std::launch::async, [&] { return rerun_program(first.folder, arguments, setup); });
  const std::string waiting = "\nWaiting for another run of the program to finish\n";
  EXPECT_TRUE(comes_true([&] { return read_file(first.folder + "/stdout.txt").find(waiting) != std::string::npos; }));
  EXPECT_EQ(held.finish(), 0);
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
