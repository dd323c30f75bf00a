#include "core/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "commands/report_command_test_support.h"

namespace fs = std::filesystem;

namespace {

// Each case makes what stands at "path" (or on the way to it).
TEST(File_IO_Test, MayReplaceNothingAndRegularFilesOnly) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* path;
    const char* reason;  // null: may be replaced
  };
  const Case cases[] = {
      {"nothing", [] {}, "path", nullptr},
      {"a regular file", [] { std::ofstream("path") << "earlier"; }, "path", nullptr},
      {"a link to a regular file",
       [] {
         std::ofstream("target") << "kept";
         fs::create_symlink("target", "path");
       },
       "path", nullptr},
      {"a link to nothing", [] { fs::create_symlink("nowhere", "path"); }, "path", nullptr},
      {"a missing folder", [] {}, "missing/path", nullptr},
      {"a plain file for a folder", [] { std::ofstream("plain") << "no folder"; }, "plain/path", nullptr},
      {"a folder", [] { fs::create_directory("path"); }, "path", "Is a directory"},
      {"a link to a folder", [] { fs::create_directory_symlink(".", "path"); }, "path", "Is a directory"},
      {"a FIFO", [] { ::mkfifo("path", 0600); }, "path", "Not a regular file"},
      {"a link to a device", [] { fs::create_symlink("/dev/null", "path"); }, "path", "Not a regular file"},
      {"a looping link", [] { fs::create_symlink("path", "path"); }, "path", "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Working_Folder folder;
    c.make();
    std::string reason = "unchanged";
    EXPECT_EQ(may_replace(c.path, reason), c.reason == nullptr);
    EXPECT_EQ(reason, c.reason == nullptr ? "unchanged" : c.reason);
  }
}

void ignore(int) {}

// Fills the pipe to its last byte, so that the next write blocks.
void fill(int write_end) {
  const int flags = ::fcntl(write_end, F_GETFL);
  ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK);
  const char byte = '.';
  while (::write(write_end, &byte, 1) == 1) {
  }
  ::fcntl(write_end, F_SETFL, flags);
}

// A signal whose handler does not restart the call interrupts the write
// that waits on the full pipe before it wrote anything; the write is tried
// again and the text gets through once the pipe is read.
TEST(File_IO_Test, WriteFullyGoesOnAfterAnInterruptedWrite) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  fill(ends[1]);
  struct sigaction action {}, saved;
  action.sa_handler = ignore;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(::sigaction(SIGUSR1, &action, &saved), 0);
  const pthread_t writer = ::pthread_self();
  std::string read_back;
  std::thread reader([&] {
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ::pthread_kill(writer, SIGUSR1);
    }
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(ends[0], buffer, sizeof buffer)) > 0)
      read_back.append(buffer, static_cast<std::size_t>(count));
  });
  const std::string text = "the text after the interruptions";
  const int error = write_fully(ends[1], text.data(), text.size());
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  ::sigaction(SIGUSR1, &saved, nullptr);
  EXPECT_EQ(error, 0) << reason_of(error);
  ASSERT_GE(read_back.size(), text.size());
  EXPECT_EQ(read_back.substr(read_back.size() - text.size()), text);
}

}  // namespace
