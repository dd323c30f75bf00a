#include "commands/report_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "commands/temporary_files.h"
#include "core/test_support.h"

namespace fs = std::filesystem;

namespace {

class Report_File_Test : public ::testing::Test {
 protected:
  Working_Folder folder_;
};

// Where report_file_names looks.
const std::string folder = "VEK_Reports/";

TEST_F(Report_File_Test, TemporaryNameBesideTheFile) {
  const std::string pid = std::to_string(getpid());
  EXPECT_EQ(Report_File::temporary_path("VEK_Reports/2005_A.txt", 0x1f),
            "VEK_Reports/.2005_A.txt." + pid + ".000000000000001f.tmp");
  EXPECT_EQ(Report_File::temporary_path("A.csv", ~std::uint64_t{0}), ".A.csv." + pid + ".ffffffffffffffff.tmp");
}

// The text is bigger than the buffer, so some of it is on the disk before
// the commit, under the temporary name only.
TEST_F(Report_File_Test, CommitPutsTheWholeTextInPlace) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  Report_File file;
  std::string reason;
  ASSERT_TRUE(file.open(path, reason)) << reason;
  std::ostream out(&file);
  const std::string line = std::string(99, 'x') + "\n";
  for (int i = 0; i < 2000; ++i) out << line;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_GT(fs::file_size(file.temporary()), 0u);
  ASSERT_TRUE(file.commit(reason)) << reason;
  EXPECT_EQ(read_file(path).size(), 2000 * line.size());
  EXPECT_EQ(read_file(path).substr(0, line.size()), line);
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
}

// Two writers of one path in one process: each commit says what the path
// holds right after it, whatever the order.
TEST_F(Report_File_Test, TwoWritersOfOnePathEachGetWhatTheyCommit) {
  struct Step {
    int writer;  // 0 is A, 1 is B
    bool commit;  // else discard
  };
  struct Case {
    const char* order;
    Step steps[2];
  };
  const Case cases[] = {
      {"commit A then B", {{0, true}, {1, true}}},
      {"commit B then A", {{1, true}, {0, true}}},
      {"discard A, commit B", {{0, false}, {1, true}}},
  };
  const std::string texts[2] = {"the text of A", "the text of B"};
  const std::string path = folder + "2005_A.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(path) << "earlier";
    Report_File writers[2];
    std::string reason;
    for (int w = 0; w < 2; ++w) {
      ASSERT_TRUE(writers[w].open(path, reason)) << reason;
      std::ostream(&writers[w]) << texts[w];
    }
    EXPECT_NE(writers[0].temporary(), writers[1].temporary());
    for (const Step& step : c.steps) {
      const std::string before = read_file(path);
      if (step.commit) {
        EXPECT_TRUE(writers[step.writer].commit(reason)) << reason;
        EXPECT_EQ(read_file(path), texts[step.writer]);
      } else {
        EXPECT_TRUE(writers[step.writer].discard());
        EXPECT_EQ(read_file(path), before);
      }
    }
    EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
  }
}

// Random sources that hand out a taken name: 1 twice and then 3, 4, ...;
// or 1 for ever.
int source_calls = 0;
std::uint64_t one_twice() { return ++source_calls <= 2 ? 1 : static_cast<std::uint64_t>(source_calls); }
std::uint64_t one_for_ever() { return 1; }

// A name that is taken belongs to another writer: it is neither opened nor
// removed, and another name is tried, a bounded number of times.
TEST_F(Report_File_Test, ATakenTemporaryNameIsLeftAlone) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  const std::string taken = Report_File::temporary_path(path, 1);
  std::ofstream(taken) << "another writer's";
  std::string reason;
  {
    source_calls = 0;
    Report_File file(one_twice);
    ASSERT_TRUE(file.open(path, reason)) << reason;
    EXPECT_EQ(file.temporary(), Report_File::temporary_path(path, 3));
    std::ostream(&file) << "mine";
    ASSERT_TRUE(file.commit(reason)) << reason;
    EXPECT_EQ(read_file(path), "mine");
  }
  {
    Report_File file(one_for_ever);
    EXPECT_FALSE(file.open(path, reason));
    EXPECT_EQ(reason, "File exists");
    EXPECT_FALSE(file.is_open());
  }
  EXPECT_EQ(read_file(taken), "another writer's");
  EXPECT_EQ(report_file_names(), (std::vector<std::string>{fs::path(taken).filename().string(), "2005_A.txt"}));
}

// Nothing is written, nothing created, and no open blocks.
TEST_F(Report_File_Test, RefusesWhatIsNoRegularFile) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, "Is a directory"},
      {"a link to a folder", [](const std::string& path) { fs::create_directory_symlink("/tmp", path); },
       "Is a directory"},
      {"a FIFO", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, "Not a regular file"},
      {"a link to /dev/full", [](const std::string& path) { fs::create_symlink("/dev/full", path); },
       "Not a regular file"},
      {"a link to /dev/null", [](const std::string& path) { fs::create_symlink("/dev/null", path); },
       "Not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string path = folder + "2005_A.txt";
    c.make(path);
    Report_File file;
    std::string reason;
    EXPECT_FALSE(file.open(path, reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_FALSE(file.is_open());
    EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
  }
}

// A link is replaced by the report; what it pointed to stays as it was.
TEST_F(Report_File_Test, ReplacesLinksAndKeepsTheirTargets) {
  fs::create_directory(folder);
  std::ofstream("target.txt") << "the target";
  fs::create_symlink("../target.txt", folder + "linked.txt");
  fs::create_symlink("../nowhere.txt", folder + "dangling.txt");
  for (const char* name : {"linked.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    Report_File file;
    std::string reason;
    ASSERT_TRUE(file.open(folder + name, reason)) << reason;
    std::ostream(&file) << "the report";
    ASSERT_TRUE(file.commit(reason)) << reason;
    EXPECT_FALSE(fs::is_symlink(folder + name));
    EXPECT_EQ(read_file(folder + name), "the report");
  }
  EXPECT_EQ(read_file("target.txt"), "the target");
  EXPECT_FALSE(fs::exists("nowhere.txt"));
}

TEST_F(Report_File_Test, AnUncommittedFileLeavesTheEarlierOne) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  std::ofstream(path) << "earlier";
  {
    Report_File file;
    std::string reason;
    ASSERT_TRUE(file.open(path, reason));
    std::ostream(&file) << "half a report";
    EXPECT_TRUE(file.discard());
  }
  {
    Report_File file;
    std::string reason;
    ASSERT_TRUE(file.open(path, reason));
    std::ostream(&file) << std::string(100000, 'x');
  }  // never committed
  EXPECT_EQ(read_file(path), "earlier");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
}

// Small and big texts go out by different ways; both fail alike.
TEST_F(Report_File_Test, AFailedWriteIsNotCommitted) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  std::ofstream(path) << "earlier";
  for (std::size_t size : {std::size_t{300}, std::size_t{200000}}) {
    SCOPED_TRACE(size);
    Report_File file;
    std::string reason;
    bool committed = true;
    {
      const File_Size_Limit limit(100);
      ASSERT_TRUE(file.open(path, reason));
      std::ostream out(&file);
      out << std::string(size, 'x');
      out.flush();
      EXPECT_FALSE(out.good());
      committed = file.commit(reason);
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(file.failure(), "File too large");
    EXPECT_EQ(read_file(path), "earlier");
    EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
  }
}

// The descriptor that the process has open on `path`, or -1.
int descriptor_of(const std::string& path) {
  const fs::path wanted = fs::canonical(path);
  std::error_code error;
  for (fs::directory_iterator entry("/proc/self/fd", error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unreadable;
    if (fs::read_symlink(entry->path(), unreadable) == wanted) return std::stoi(entry->path().filename().string());
  }
  return -1;
}

// The close is the last step that can fail before the rename. The text is
// all written out first, so that only the close fails: its descriptor was
// closed behind its back.
TEST_F(Report_File_Test, AFailedCloseIsNotCommitted) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  std::ofstream(path) << "earlier";
  Report_File file;
  std::string reason;
  ASSERT_TRUE(file.open(path, reason)) << reason;
  std::ostream out(&file);
  out << "the report" << std::flush;
  ASSERT_TRUE(out.good());
  const int fd = descriptor_of(file.temporary());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::close(fd), 0);
  EXPECT_FALSE(file.commit(reason));
  EXPECT_EQ(reason, "Bad file descriptor");
  EXPECT_EQ(read_file(path), "earlier");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
}

// Many more files than the signal handlers keep entries for, in a child:
// each is committed, fails its commit, is discarded or dropped, and gives
// its entry back, so the file still open when the signal comes is removed.
TEST_F(Report_File_Test, EveryFileGivesBackItsSignalEntry) {
  fs::create_directory(folder);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGTERM, SIG_DFL);
    install_signal_handlers();
    std::string reason;
    for (int round = 0; round < 20; ++round) {
      Report_File committed, failed, discarded, dropped;
      committed.open(folder + "committed.txt", reason);
      committed.commit(reason);
      failed.open(folder + "failed", reason);
      fs::create_directory(folder + "failed");  // the rename fails onto it
      failed.commit(reason);
      fs::remove(folder + "failed");
      discarded.open(folder + "discarded.txt", reason);
      discarded.discard();
      dropped.open(folder + "dropped.txt", reason);
    }
    Report_File last;
    last.open(folder + "last.txt", reason);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    raise(SIGTERM);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"committed.txt"});
}

// Two processes that start from one state draw different random parts, so
// that runs of equal process ids in one folder seldom try the same name.
TEST_F(Report_File_Test, EachProcessDrawsItsOwnRandomPart) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::uint64_t drawn[2] = {0, 0};
  for (std::uint64_t& bits : drawn) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::uint64_t child_bits = Report_File::random_bits();
      _exit(::write(ends[1], &child_bits, sizeof child_bits) == sizeof child_bits ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(::read(ends[0], &bits, sizeof bits), static_cast<ssize_t>(sizeof bits));
  }
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_NE(drawn[0], drawn[1]);
}

TEST_F(Report_File_Test, AFileThatCannotBeCreatedGivesTheReason) {
  std::ofstream("VEK_Reports") << "a plain file";
  Report_File file;
  std::string reason;
  EXPECT_FALSE(file.open(folder + "2005_A.txt", reason));
  EXPECT_EQ(reason, "Not a directory");
  EXPECT_FALSE(file.open("missing/2005_A.txt", reason));
  EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
