// The built program writing its report files when the disk, the folder, the
// log or the console fail it. Nothing here needs permissions to fail: the
// faults are links, FIFOs, plain files and a file-size limit, so the tests
// hold when they run as root.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace fs = std::filesystem;

namespace {

// A temporary file starts with "." and ends in ".tmp".
bool has_temporary_file(const std::string& folder) {
  for (const std::string& name : report_file_names(folder))
    if (name[0] == '.' || (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)) return true;
  return false;
}

// The default run, once: its report files are what a whole run writes.
const std::map<std::string, std::string>& whole_reports() {
  static const std::map<std::string, std::string> texts = report_texts(run_program("").folder);
  return texts;
}

TEST(Report_Files_Program_Test, AGoodRunLeavesOnlyWholeReports) {
  const Program_Run run = run_program("");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos);
  EXPECT_FALSE(has_temporary_file(run.folder));
  EXPECT_EQ(report_texts(run.folder).size(), 93u);
}

// What stands where a report or the folder belongs sends that report's text
// into the log, after the error line, and the run ends with status 2.
TEST(Report_Files_Program_Test, WhatIsNoReportFileSendsTheTextToTheLog) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string name = "2005_Audited_RAW_Report.txt";
  // Each is given the path of VEK_Reports, which does not exist yet.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string error;
  };
  const Case cases[] = {
      {"a link to /dev/full",
       [&](const fs::path& reports) {
         fs::create_directory(reports);
         fs::create_symlink("/dev/full", reports / name);
       },
       "Unable to open: " + name + ": Not a regular file"},
      {"a FIFO",
       [&](const fs::path& reports) {
         fs::create_directory(reports);
         mkfifo((reports / name).c_str(), 0600);
       },
       "Unable to open: " + name + ": Not a regular file"},
      {"a folder", [&](const fs::path& reports) { fs::create_directories(reports / name); },
       "Unable to open: " + name + ": Is a directory"},
      {"VEK_Reports a plain file", [](const fs::path& reports) { std::ofstream(reports) << "in the way"; },
       "Unable to open: " + name + ": Not a directory"},
      {"VEK_Reports a dangling link", [](const fs::path& reports) { fs::create_symlink("nowhere", reports); },
       "Unable to open: " + name + ": No such file or directory"},
      {"VEK_Reports a looping link", [](const fs::path& reports) { fs::create_symlink("VEK_Reports", reports); },
       "Unable to open: " + name + ": Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Program_Run first = run_program("--Help");
    c.make(fs::path(first.folder) / "VEK_Reports");
    Run_Setup setup;
    setup.timeout_seconds = 10;  // a FIFO that is opened would block
    const Program_Run run = rerun_program(first.folder, "--Reports=audited --Year=2005", setup);
    EXPECT_EQ(run.exit_status, 2) << run.err;
    const std::string line = "[ERROR] " + c.error + "\n";
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    const std::string log = read_file(first.folder + "/brenvik.log");
    const std::size_t error = log.find(line);
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("Excess(deficiency)  Total", error), std::string::npos);
    EXPECT_NE(run.out.find("Brenvik Complete"), std::string::npos);
    EXPECT_FALSE(has_temporary_file(first.folder));
  }
}

// A re-run that cannot write its bigger reports leaves those of the run
// before it as they were and cuts none.
TEST(Report_Files_Program_Test, AFileSizeLimitLeavesTheEarlierReports) {
  const long long limit = 20000;
  const Program_Run first = run_program("");
  ASSERT_EQ(first.exit_status, 0);
  const std::map<std::string, std::string>& whole = whole_reports();
  for (const auto& report : whole) std::ofstream(first.folder + "/VEK_Reports/" + report.first) << "earlier";
  Run_Setup setup;
  setup.file_size_limit = limit;
  const Program_Run run = rerun_program(first.folder, "", setup);
  EXPECT_EQ(run.exit_status, 2) << run.err;
  const std::string log = read_file(first.folder + "/brenvik.log");
  const std::map<std::string, std::string> texts = report_texts(first.folder);
  ASSERT_EQ(texts.size(), whole.size());
  int too_large = 0;
  for (const auto& report : whole) {
    SCOPED_TRACE(report.first);
    const std::string line = "[ERROR] Unable to write: " + report.first + ": File too large\n";
    const bool fits = static_cast<long long>(report.second.size()) <= limit;
    EXPECT_EQ(texts.at(report.first), fits ? report.second : "earlier");
    EXPECT_EQ(run.out.find(line) == std::string::npos, fits);
    EXPECT_EQ(log.find(line) == std::string::npos, fits);
    if (!fits) ++too_large;
  }
  EXPECT_GT(too_large, 0);
  EXPECT_LT(too_large, static_cast<int>(whole.size()));
}

// The log that cannot be written either: every report is told lost on the
// console, and the run goes on to the end.
TEST(Report_Files_Program_Test, NeitherFileNorLogLosesTheReportsButNotTheRun) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const Program_Run first = run_program("--Help");
  std::ofstream(first.folder + "/VEK_Reports") << "in the way";
  fs::remove(first.folder + "/brenvik.log");
  fs::create_symlink("/dev/full", first.folder + "/brenvik.log");
  const Program_Run run = rerun_program(first.folder, "--Reports=audited --Year=2005-2007");
  EXPECT_EQ(run.exit_status, 2) << run.err;
  for (const char* year : {"2005", "2006", "2007"}) {
    SCOPED_TRACE(year);
    const std::string name = std::string(year) + "_Audited_RAW_Report.txt";
    const std::string lines = "[ERROR] Unable to open: " + name + ": Not a directory\n[ERROR] Report lost: " + name +
                              " (neither its file nor the log could be written)\n";
    EXPECT_NE(run.out.find(lines), std::string::npos) << run.out;
  }
  EXPECT_NE(run.out.find("\n\n\nBrenvik Complete\n"), std::string::npos);
}

// A console whose reader is gone drops its lines; the reports are whole and
// nothing went wrong with them.
TEST(Report_Files_Program_Test, AClosedConsolePipeStopsNoReport) {
  const Program_Run first = run_program("--Help");
  Run_Setup setup;
  setup.output_closed = true;
  const Program_Run run = rerun_program(first.folder, "", setup);
  EXPECT_EQ(run.exit_status, 0) << run.err;
  EXPECT_EQ(report_texts(first.folder), whole_reports());
  EXPECT_NE(read_file(first.folder + "/brenvik.log").find("Brenvik Complete"), std::string::npos);
}

// Two runs with different options in one folder at the same time: each
// file is one run's whole report, whichever run came last.
TEST(Report_Files_Program_Test, ConcurrentRunsLeaveWholeReports) {
  const std::string arguments = "--Reports=forensic --Year=2003-2008 --Delta=";
  const std::map<std::string, std::string> wide = report_texts(run_program(arguments + "50").folder);
  const std::map<std::string, std::string> narrow = report_texts(run_program(arguments + "1").folder);
  ASSERT_EQ(wide.size(), narrow.size());
  ASSERT_NE(wide, narrow);
  const Program_Run first = run_program("--Help");
  for (int round = 0; round < 5; ++round) {
    const std::string both = "cd '" + first.folder + "' && (./brenvik " + arguments + "50 > wide.txt & ./brenvik " +
                             arguments + "1 > narrow.txt; wait)";
    ASSERT_EQ(std::system(both.c_str()), 0);
    const std::map<std::string, std::string> texts = report_texts(first.folder);
    ASSERT_EQ(texts.size(), wide.size());
    for (const auto& report : texts) {
      SCOPED_TRACE(report.first);
      EXPECT_TRUE(report.second == wide.at(report.first) || report.second == narrow.at(report.first));
    }
  }
}

// True once the run has a temporary file open and its console is within a
// line of full, so that it cannot get past the file; false after 20 seconds.
bool held_inside_a_report(const std::string& folder, const Held_Console& console) {
  const int longest_line = 128;
  for (int wait = 0; wait < 2000; ++wait) {
    if (console.held() > console.capacity() - longest_line && has_temporary_file(folder)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The echo and the settings dump fit into the console; the progress lines
// of the audited report, all years in one file, fill it a few years in.
TEST(Report_Files_Program_Test, ASignalRemovesTheTemporaryFileAndEndsTheRunByIt) {
  struct Case {
    const char* what;
    int ignored_at_start;
    std::vector<int> sent;
    int ends_by;
  };
  const Case cases[] = {
      {"SIGTERM", 0, {SIGTERM}, SIGTERM},
      {"SIGINT", 0, {SIGINT}, SIGINT},
      {"SIGHUP ignored at start, then SIGTERM", SIGHUP, {SIGHUP, SIGTERM}, SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Program_Run first = run_program("--Help");
    Held_Console console(1000);
    ASSERT_TRUE(console.ready());
    Run_Setup setup;
    setup.output = console.write_end();
    setup.ignored_signal = c.ignored_at_start;
    setup.timeout_seconds = 30;
    const pid_t child = start_program(first.folder, "--Reports=audited --Output=single", setup);
    ASSERT_GT(child, 0);
    console.close_write_end();
    const bool held = held_inside_a_report(first.folder, console);
    if (!held) kill(child, SIGKILL);
    for (int signal_number : c.sent) kill(child, signal_number);
    const Program_Run run = finish_program(child, first.folder, setup);
    ASSERT_TRUE(held) << "the run was not held inside a report";
    EXPECT_EQ(run.exit_status, -1);
    EXPECT_EQ(run.signal, c.ends_by);
    EXPECT_EQ(report_file_names(first.folder), std::vector<std::string>{});
  }
}

// A process ended by a signal shows 128 + its number in a shell.
int shell_status(const Program_Run& run) { return run.signal != 0 ? 128 + run.signal : run.exit_status; }

// Without reaping it, so that finish_program still can.
bool has_ended(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

// As process 1 of its own namespace (a container started without an init)
// a run gets no signal that it does not handle. Held inside the report of a
// year, the run ends there: the reports of the years before are whole, that
// year's and the later ones are not written, and its log stops where the
// run stopped.
TEST(Report_Files_Program_Test, AsANamespacesFirstProcessASignalEndsTheRunInsideAReport) {
  if (!pid_namespaces_allowed()) GTEST_SKIP() << "this machine lets no test start a process-id namespace";
  const std::string arguments = "--Reports=audited";
  const Program_Run whole_run = run_program(arguments);
  ASSERT_EQ(whole_run.exit_status, 0);
  const std::map<std::string, std::string> whole = report_texts(whole_run.folder);
  const std::string whole_log = read_file(whole_run.folder + "/brenvik.log");
  for (int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal_number));
    const Program_Run first = run_program("--Help");
    Held_Console console(1000);
    ASSERT_TRUE(console.ready());
    Run_Setup setup;
    setup.output = console.write_end();
    setup.own_pid_namespace = true;
    setup.timeout_seconds = 30;
    const pid_t child = start_program(first.folder, arguments, setup);
    ASSERT_GT(child, 0);
    console.close_write_end();
    const bool held = held_inside_a_report(first.folder, console);
    if (held) kill(child, signal_number);
    else console.drain();
    const Program_Run run = finish_program(child, first.folder, setup);
    ASSERT_TRUE(held) << "the run was not held inside a report";
    EXPECT_EQ(shell_status(run), 128 + signal_number) << run.err;
    EXPECT_FALSE(has_temporary_file(first.folder));
    const std::map<std::string, std::string> texts = report_texts(first.folder);
    EXPECT_FALSE(texts.empty());
    ASSERT_LT(texts.size(), whole.size());
    // The names sort as the run writes the files: by year.
    std::vector<std::string> earlier;
    for (const auto& report : whole)
      if (earlier.size() < texts.size()) earlier.push_back(report.first);
    EXPECT_EQ(report_file_names(first.folder), earlier);
    for (const auto& report : texts) EXPECT_TRUE(report.second == whole.at(report.first)) << report.first;
    const std::string log = read_file(first.folder + "/brenvik.log");
    EXPECT_EQ(log.find("Unable to write"), std::string::npos) << log;
    EXPECT_EQ(log.find("Brenvik Complete"), std::string::npos) << log;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), '\n');
    EXPECT_EQ(whole_log.compare(0, log.size(), log), 0) << log;
  }
}

// Held before its first file, waiting for the log that another run holds,
// the run ends there too: no report, and the other run's log untouched.
TEST(Report_Files_Program_Test, AsANamespacesFirstProcessASignalEndsTheRunWaitingForTheLog) {
  if (!pid_namespaces_allowed()) GTEST_SKIP() << "this machine lets no test start a process-id namespace";
  const std::string waiting = "[1]  ./brenvik  \nWaiting for another run of the program to finish\n";
  for (int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal_number));
    const Program_Run first = run_program("--Help");
    const std::string log = first.folder + "/brenvik.log";
    std::ofstream(log) << "the other run's log\n";
    const int other = hold_lock(log);
    ASSERT_GE(other, 0);
    Run_Setup setup;
    setup.own_pid_namespace = true;
    const pid_t child = start_program(first.folder, "", setup);
    ASSERT_GT(child, 0);
    const bool held = comes_true([&] { return read_file(first.folder + "/brenvik.stdout") == waiting; });
    if (held) kill(child, signal_number);
    // A run that the signal did not end goes on once the log is free.
    comes_true([&] { return has_ended(child); }, std::chrono::seconds(5));
    ::close(other);
    const Program_Run run = finish_program(child, first.folder, setup);
    ASSERT_TRUE(held) << "the run did not wait for the log: " << run.out;
    EXPECT_EQ(shell_status(run), 128 + signal_number) << run.err;
    EXPECT_EQ(run.out, waiting);
    EXPECT_EQ(read_file(log), "the other run's log\n");
    EXPECT_EQ(report_file_names(first.folder), std::vector<std::string>{});
  }
}

// Each run is process 1 of its own namespace, as in two containers over one
// folder, so their process ids are equal; two copies of the program keep
// their logs apart. Both runs end well and the file is one run's whole text.
TEST(Report_Files_Program_Test, RunsOfEqualProcessIdsShareAFolder) {
  if (!pid_namespaces_allowed()) GTEST_SKIP() << "this machine lets no test start a process-id namespace";
  const std::string arguments = "--Reports=forensic --Output=single";
  const std::map<std::string, std::string> whole = report_texts(run_program(arguments).folder);
  ASSERT_EQ(whole.size(), 1u);
  const Program_Run first = run_program("--Help");
  fs::copy_file(first.folder + "/brenvik", first.folder + "/brenvik_b");
  Run_Setup setups[2];
  setups[1].program = "brenvik_b";
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      setups[i].own_pid_namespace = true;
      children[i] = start_program(first.folder, arguments, setups[i]);
    }
    for (int i = 0; i < 2; ++i) {
      const Program_Run run = finish_program(children[i], first.folder, setups[i]);
      EXPECT_EQ(run.exit_status, 0) << setups[i].program << ": " << run.out << run.err;
    }
    EXPECT_EQ(report_texts(first.folder), whole);
  }
}

}  // namespace
