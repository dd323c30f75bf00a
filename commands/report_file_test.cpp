#include "commands/report_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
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
  EXPECT_EQ(Report_File::temporary_path("VEK_Reports/2005_A.txt"), "VEK_Reports/.2005_A.txt." + pid + ".tmp");
  EXPECT_EQ(Report_File::temporary_path("A.csv"), ".A.csv." + pid + ".tmp");
}

// The text is bigger than the buffer, so some of it is on the disk before
// the commit, under the temporary name only.
TEST_F(Report_File_Test, CommitPutsTheWholeTextInPlace) {
  fs::create_directory(folder);
  const std::string path = folder + "2005_A.txt";
  std::ofstream(Report_File::temporary_path(path)) << "left by an earlier process of this id";
  Report_File file;
  std::string reason;
  ASSERT_TRUE(file.open(path, reason)) << reason;
  std::ostream out(&file);
  const std::string line = std::string(99, 'x') + "\n";
  for (int i = 0; i < 2000; ++i) out << line;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_GT(fs::file_size(Report_File::temporary_path(path)), 0u);
  ASSERT_TRUE(file.commit(reason)) << reason;
  EXPECT_EQ(read_file(path).size(), 2000 * line.size());
  EXPECT_EQ(read_file(path).substr(0, line.size()), line);
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2005_A.txt"});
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
