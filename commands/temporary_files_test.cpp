#include "commands/temporary_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"

namespace {

// The handlers end the process, so each case runs in a child; what it left
// and how it ended are checked here.
struct Signal_Case {
  const char* what;
  int ignored_at_start;  // 0: none
  int sent;
  bool held;    // sent while Signals_Held lives
  int ends_by;  // 0: the child goes on and exits 0
};

// The child tracks two files and a third that it forgets again, then makes
// and tracks more until every entry, the last one too, is taken, and then
// is sent the signal; "went_on" says that it got past the signal.
[[noreturn]] void child(const Signal_Case& c) {
  std::signal(c.sent, c.ignored_at_start == c.sent ? SIG_IGN : SIG_DFL);
  install_signal_handlers();
  track_temporary("VEK_Reports/a");
  track_temporary("VEK_Reports/b");
  untrack_temporary(track_temporary("VEK_Reports/forgotten"));
  for (int more = 0;; ++more) {
    const std::string name = "VEK_Reports/more" + std::to_string(more);
    if (track_temporary(name) < 0) break;
    std::ofstream{name};
  }
  {
    std::optional<Signals_Held> held;
    if (c.held) held.emplace();
    raise(c.sent);
    std::ofstream("VEK_Reports/went_on");
  }
  _exit(0);
}

TEST(Temporary_Files_Test, SignalsRemoveTheTrackedFilesAndEndByThatSignal) {
  const Signal_Case cases[] = {
      {"SIGINT", 0, SIGINT, false, SIGINT},
      {"SIGTERM", 0, SIGTERM, false, SIGTERM},
      {"SIGHUP", 0, SIGHUP, false, SIGHUP},
      {"SIGHUP ignored at start", SIGHUP, SIGHUP, false, 0},
      {"SIGTERM while held", 0, SIGTERM, true, SIGTERM},
  };
  const Working_Folder folder;
  for (const Signal_Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all("VEK_Reports");
    std::filesystem::create_directory("VEK_Reports");
    for (const char* name : {"a", "b", "forgotten"}) std::ofstream(std::string("VEK_Reports/") + name) << name;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) child(c);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::vector<std::string> left = report_file_names();
    if (c.ends_by == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      // Nothing is removed, the files of the other entries neither.
      EXPECT_GT(left.size(), 4u);
      for (const char* name : {"a", "b", "forgotten", "went_on"})
        EXPECT_NE(std::find(left.begin(), left.end(), name), left.end()) << name;
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), c.ends_by);
      std::vector<std::string> kept{"forgotten"};
      if (c.held) kept.push_back("went_on");
      EXPECT_EQ(left, kept);
    }
  }
}

}  // namespace
