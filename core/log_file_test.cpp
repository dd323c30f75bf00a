/*
 * Runs lock_log_file on "log" in a scratch folder with the console captured. The cases cover what
 * may already stand at the path, a lock held through another descriptor from hold_lock, and a held
 * file renamed over before release. Each case checks the descriptor or reason, the file contents
 * and whether the wait line appeared.
 */
#include "core/log_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace fs = std::filesystem;

namespace {

// Printed at most once per call, however long the wait.
const std::string waiting = "Waiting for another run of the program to finish\n";
const std::string held = "Held by another run of the program";

class Lock_Log_File_Test : public ::testing::Test {
 protected:
  // lock_log_file on "log"; the descriptor is closed when the test ends.
  int lock(std::chrono::milliseconds wait, std::string& reason) {
    fd_ = lock_log_file("log", wait, reason);
    return fd_;
  }
  // Closing the descriptor drops its lock, so a failed assertion cannot leave later tests waiting.
  ~Lock_Log_File_Test() override {
    if (fd_ >= 0) ::close(fd_);
  }

  Working_Folder folder_;
  Output_Capture capture_;
  int fd_ = -1;
};

TEST_F(Lock_Log_File_Test, TakesWhatMayBeALogAndEmptiesIt) {
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"nothing", [] {}},
      {"a log of an earlier run", [] { std::ofstream("log") << "earlier"; }},
      {"a link to a file", [] { fs::create_symlink("target", "log"); }},
      {"a link to nothing", [] { fs::create_symlink("nowhere", "log"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("log");
    // Rewritten before each case, so writing through a link would show below.
    std::ofstream("target") << "kept";
    c.make();
    std::string reason;
    const int fd = lock(std::chrono::milliseconds(0), reason);
    ASSERT_GE(fd, 0) << reason;
    EXPECT_EQ(::write(fd, "new", 3), 3);
    // symlink_status does not follow links, so a regular file here means the link itself was
    // replaced.
    EXPECT_EQ(fs::symlink_status("log").type(), fs::file_type::regular);
    EXPECT_EQ(read_file("log"), "new");
    EXPECT_EQ(read_file("target"), "kept");
    EXPECT_FALSE(fs::exists("nowhere"));
    ::close(fd_);
    fd_ = -1;
  }
  EXPECT_EQ(capture_.console(), "");
}

// Nothing is opened, so nothing blocks, and what is there stays.
TEST_F(Lock_Log_File_Test, RefusesWhatIsNoRegularFile) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [] { fs::create_directory("log"); }, "Is a directory"},
      {"a FIFO", [] { ::mkfifo("log", 0666); }, "Not a regular file"},
      {"a device", [] { fs::create_symlink("/dev/null", "log"); }, "Not a regular file"},
      {"a link to a folder", [] { fs::create_symlink(".", "log"); }, "Is a directory"},
      {"a looping link", [] { fs::create_symlink("log", "log"); }, "Too many levels of symbolic links"},
  };
  std::ofstream("target") << "kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const fs::file_type made = fs::symlink_status("log").type();
    std::string reason;
    EXPECT_EQ(lock(std::chrono::milliseconds(0), reason), -1);
    EXPECT_EQ(reason, c.reason);
    // The same type before and after shows that nothing at the path was removed or replaced, links
    // included.
    EXPECT_EQ(fs::symlink_status("log").type(), made);
    fs::remove("log");
  }
  EXPECT_EQ(read_file("target"), "kept");
  EXPECT_EQ(capture_.console(), "");
}

// The log of the run that holds it is not touched, and the wait is said once.
TEST_F(Lock_Log_File_Test, GivesUpOnALogHeldTooLong) {
  std::ofstream("log") << "the other run's log";
  const int other = hold_lock("log");
  ASSERT_GE(other, 0);
  std::string reason;
  // take_lock polls every 20 ms, so 200 ms allows several tries before giving up.
  EXPECT_EQ(lock(std::chrono::milliseconds(200), reason), -1);
  EXPECT_EQ(reason, held);
  // The file is emptied only under the lock, so a failed wait leaves it untouched.
  EXPECT_EQ(read_file("log"), "the other run's log");
  EXPECT_EQ(capture_.console(), waiting);
  ::close(other);
}

TEST_F(Lock_Log_File_Test, TakesTheLogWhenTheOtherRunEnds) {
  std::ofstream("log") << "the other run's log";
  const int other = hold_lock("log");
  ASSERT_GE(other, 0);
  std::thread end([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::close(other);
  });
  std::string reason;
  // The long limit avoids any timing dependence; the call returns once the thread's close frees
  // the lock.
  const int fd = lock(std::chrono::seconds(20), reason);
  end.join();
  ASSERT_GE(fd, 0) << reason;
  EXPECT_EQ(read_file("log"), "");
  EXPECT_EQ(capture_.console(), waiting);
}

// The other run put a new file in the place of the one it held: the lock on
// the old one guards nothing, so the new one is taken, and the old one is
// left as it was.
TEST_F(Lock_Log_File_Test, TakesTheFileThatReplacedTheHeldOne) {
  std::ofstream("log") << "old";
  // The hard link keeps the first file reachable after the rename.
  fs::create_hard_link("log", "old");
  const int other = hold_lock("log");
  ASSERT_GE(other, 0);
  std::ofstream("new") << "new";
  std::thread end([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    fs::rename("new", "log");
    ::close(other);
  });
  std::string reason;
  // Once the lock is free, still_at_path finds another inode at "log", so the loop closes this
  // descriptor and opens the new file.
  const int fd = lock(std::chrono::seconds(20), reason);
  end.join();
  ASSERT_GE(fd, 0) << reason;
  struct stat opened, current;
  ASSERT_EQ(::fstat(fd, &opened), 0);
  ASSERT_EQ(::stat("log", &current), 0);
  // Equal inodes show that the descriptor belongs to the file now at the path.
  EXPECT_EQ(opened.st_ino, current.st_ino);
  EXPECT_EQ(read_file("log"), "");
  EXPECT_EQ(read_file("old"), "old");
  EXPECT_EQ(capture_.console(), waiting);
}

}  // namespace
