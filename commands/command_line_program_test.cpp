// Runs the built program from a temporary folder, argv[0] "brenvik", so that
// its log lands there as "brenvik.log".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/help_text.h"

namespace {

struct Program_Run {
  int status;
  std::string out;
  std::string err;
  std::string log;
};

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void run_child(const std::string& folder, std::vector<std::string> words) {
  if (chdir(folder.c_str()) != 0) _exit(126);
  const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
  words.insert(words.begin(), "brenvik");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  execv(BRENVIK_BINARY, argv.data());
  _exit(127);
}

Program_Run run_program(const std::vector<std::string>& words) {
  char folder_template[] = "/tmp/brenvik_cmdline_XXXXXX";
  const char* made = mkdtemp(folder_template);
  if (made == nullptr) return Program_Run{-1, "", "no temporary folder", ""};
  const std::string folder = made;
  const pid_t child = fork();
  if (child == 0) run_child(folder, words);
  int status = 0;
  waitpid(child, &status, 0);
  Program_Run run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text(folder + "/out.txt"),
                  file_text(folder + "/err.txt"), file_text(folder + "/brenvik.log")};
  for (const char* name : {"/out.txt", "/err.txt", "/brenvik.log"}) std::remove((folder + name).c_str());
  rmdir(folder.c_str());
  return run;
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string help_text() {
  std::string text;
  for (const std::string& line : help_lines()) text += line + "\n";
  return text;
}

const std::string closing_error =
    "[ERROR] One or more command line errors detected - we just can't go on\n";

TEST(Command_Line_Program_Test, BadOptionsExitWithOneAndNoDump) {
  struct Bad_Case {
    std::vector<std::string> words;
    std::string out_end;
    std::string err;
  };
  const Bad_Case cases[] = {
      {{"-x"}, "Unknown option ?\n" + closing_error, "'?' Field option not valid\n"},
      {{"--Reports=xyz"}, "[ERROR] --Report: Illegal option xyz\n" + closing_error, ""},
      {{"--Year=2005-abc", "--D"},
       "--Year: illegal year must be in range 2005-abc\nUnknown option ?\n" + closing_error,
       "'?' Ambiguous long options\n"},
  };
  for (const Bad_Case& c : cases) {
    const Program_Run run = run_program(c.words);
    EXPECT_EQ(run.status, 1) << c.words[0];
    const std::string echo = "[" + std::to_string(c.words.size() + 1) + "]  brenvik  " + c.words[0] + "\n";
    EXPECT_EQ(run.out.compare(0, echo.size(), echo), 0) << run.out;
    EXPECT_TRUE(ends_with(run.out, c.out_end)) << c.words[0] << "\n" << run.out;
    EXPECT_EQ(run.err, c.err) << c.words[0];
    EXPECT_EQ(run.out.find("Report_Commands"), std::string::npos) << c.words[0];
    EXPECT_EQ(run.out.find("Brenvik Complete"), std::string::npos) << c.words[0];
  }
}

TEST(Command_Line_Program_Test, HelpExitsWithZeroOnConsoleAndLog) {
  const std::vector<std::string> words[] = {{"--Help"}, {"-H"}, {"-h"}, {"-Z", "-H"}, {"--he", "--Reports=xyz"}};
  for (const std::vector<std::string>& word : words) {
    const Program_Run run = run_program(word);
    EXPECT_EQ(run.status, 0) << word[0];
    EXPECT_TRUE(ends_with(run.out, help_text())) << word[0];
    EXPECT_TRUE(ends_with(run.log, help_text())) << word[0];
    EXPECT_EQ(run.out.find("Illegal option"), std::string::npos) << word[0];
    EXPECT_EQ(run.out.find("Report_Commands"), std::string::npos) << word[0];
    EXPECT_EQ(run.out.find("Brenvik Complete"), std::string::npos) << word[0];
  }
}

TEST(Command_Line_Program_Test, HelpAfterAnErrorStillExitsWithZero) {
  const Program_Run run = run_program({"--Reports=xyz", "--Help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(ends_with(run.out, "[ERROR] --Report: Illegal option xyz\n" + help_text()));
  EXPECT_TRUE(ends_with(run.log, "[ERROR] --Report: Illegal option xyz\n" + help_text()));
}

TEST(Command_Line_Program_Test, GoodOptionsPrintTheDumpOnTheConsoleOnly) {
  const Program_Run run = run_program({"--Output=single"});
  EXPECT_EQ(run.status, 0);
  const std::size_t dump = run.out.find("\nReport_Commands\nYears              ");
  ASSERT_NE(dump, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("multi              Single Document\nname_flag          Canonical\n\n\n", dump),
            std::string::npos);
  EXPECT_TRUE(ends_with(run.out, "\n\nBrenvik Complete\n"));
  EXPECT_EQ(run.log.find("Report_Commands"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

}  // namespace
