// The built program, run from an empty folder: command-line errors and help.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "commands/command_line_test_support.h"
#include "commands/help_text.h"
#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace {

// What one run of the program left behind: its exit status, the console and error streams, the log
// file's text and the folder it ran in.
struct Command_Run {
  int status;
  std::string out;
  std::string err;
  std::string log;
  std::string folder;
};

// Each word quoted for the shell.
std::string quoted(const std::vector<std::string>& words) {
  // Each word is single-quoted with a space before it, so an empty word or one with parentheses
  // reaches the program as one argument.
  std::string arguments;
  for (const std::string& word : words) arguments += " '" + word + "'";
  return arguments;
}

// The log is read from the run's folder after the run ends. The folder is kept so that report
// files can be compared later.
Command_Run run_words(const std::vector<std::string>& words) {
  const Program_Run run = run_program(quoted(words));
  return Command_Run{run.exit_status, run.out, run.err, read_file(run.folder + "/brenvik.log"), run.folder};
}

std::string help_text() {
  std::string text;
  for (const std::string& line : help_lines()) text += line + "\n";
  return text;
}

// The echo line of a run with these words (the feed of the built-in
// documents writes nothing after it).
std::string echo(const std::vector<std::string>& words) {
  // The count is argc, which is the words plus the program name, and only the first word is
  // echoed; two words show [3], for example.
  return "[" + std::to_string(words.size() + 1) + "]  ./brenvik  " + words[0] + "\n";
}

// The option errors appear on the console right after the echo and, identical, in the log, with no
// settings dump. The scanner's own complaints go to the error stream only.
TEST(Command_Line_Program_Test, BadOptionsExitWithOneAndNoDump) {
  struct Bad_Case {
    std::vector<std::string> words;
    std::string out_end;
    std::string err;
  };
  // -x reaches parse as '?', and --D abbreviates more than one long option.
  const Bad_Case cases[] = {
      {{"-x"}, "Unknown option ?\n" + closing_error, "'?' Field option not valid\n"},
      {{"--Reports=xyz"}, "[ERROR] --Report: Illegal option xyz\n" + closing_error, ""},
      {{"--Year=2005-abc", "--D"},
       "--Year: illegal year must be in range 2005-abc\nUnknown option ?\n" + closing_error,
       "'?' Ambiguous long options\n"},
      // -Y takes a year in the next word only as a parenthesised list.
      {{"-Y", "2005"}, "--Year: no year given\nNot an option: 2005\n" + closing_error, ""},
  };
  for (const Bad_Case& c : cases) {
    const Command_Run run = run_words(c.words);
    EXPECT_EQ(run.status, 1) << c.words[0];
    EXPECT_EQ(run.out, echo(c.words) + c.out_end);
    EXPECT_EQ(run.log, c.out_end) << c.words[0];
    EXPECT_EQ(run.err, c.err) << c.words[0];
  }
}

// --he, -H and -h all show the help, and a -Z before the help does not change the output.
TEST(Command_Line_Program_Test, HelpExitsWithZeroOnConsoleAndLog) {
  // The run ends at the help, before a later bad option is complained about.
  const std::vector<std::string> words[] = {{"--Help"},         {"-H"},           {"-h"},
                                            {"-Z", "-H"},       {"--he", "--Reports=xyz"},
                                            {"--Help", "-x"},   {"--Help", "foo"},
                                            {"--Help", "--", "x"}};
  // Each run exits 0 with only the help after the echo. Words after the help option are never
  // complained about, even a bad option or a stray word after "--".
  for (const std::vector<std::string>& word : words) {
    const Command_Run run = run_words(word);
    EXPECT_EQ(run.status, 0) << shown(word);
    EXPECT_EQ(run.out, echo(word) + help_text()) << shown(word);
    EXPECT_EQ(run.log, help_text()) << shown(word);
    EXPECT_EQ(run.err, "") << shown(word);
  }
}

// The help still comes, and the status is that of a command line with an error.
TEST(Command_Line_Program_Test, HelpAfterAnErrorExitsWithOne) {
  struct Help_Case {
    std::vector<std::string> words;
    std::string error;
  };
  // In the last case, audited is a stray word rather than -A's argument, because -A takes an
  // argument from the next word only as a parenthesised list.
  const Help_Case cases[] = {
      {{"--Reports=xyz", "--Help"}, "[ERROR] --Report: Illegal option xyz\n"},
      {{"--Reports=(inf)", "--Help"}, "[ERROR] --Report: Illegal option inf\n"},
      {{"foo", "--Help"}, "Not an option: foo\n"},
      {{"-A", "audited", "-H"}, "Not an option: audited\n"},
  };
  for (const Help_Case& c : cases) {
    const Command_Run run = run_words(c.words);
    EXPECT_EQ(run.status, 1) << shown(c.words);
    EXPECT_EQ(run.out, echo(c.words) + c.error + help_text()) << shown(c.words);
    EXPECT_EQ(run.log, c.error + help_text()) << shown(c.words);
  }
}

// Every format the help shows, and each form it calls illegal.
TEST(Command_Line_Program_Test, TheFormsOfTheHelp) {
  struct Form_Case {
    std::vector<std::string> words;
    int status;
    std::string console;              // after the echo, when the status is 1
    std::vector<std::string> alike;  // when it is 0: the words that write the same files
    std::map<std::string, std::vector<int>> files;  // by name, with their years
  };
  // Report files are keyed by name, with the years report_files finds in them; the two name
  // reports show the year list {0}.
  const std::map<std::string, std::vector<int>> names = {{"Audited_Name_Report.txt", {0}},
                                                         {"RDA_Name_Report.txt", {0}}};
  const std::map<std::string, std::vector<int>> forensic = {{"Forensic_Report.txt", years(2001, 2022)}};
  const auto stray = [](const std::string& word) { return "Not an option: " + word + "\n"; };
  const std::string no_year = "--Year: no year given\n";
  // A status-0 case must also write exactly the files of its alike words. A status-1 case must
  // write none.
  const Form_Case cases[] = {
      {{"-A", "(Audited,RDA)"}, 0, "", {"--Assets=(Audited,RDA)"}, names},
      {{"--A=(A,r)"}, 0, "", {"--Assets=(Audited,RDA)"}, names},
      {{"-A", "(A,R)"}, 0, "", {"--Assets=(Audited,RDA)"}, names},
      {{"--A=(A)", "--Rep=(F,C)"}, 0, "", {"--Assets=(Audited)", "--Reports=(Forensic,Category)"},
       {{"Audited_Name_Report.txt", {0}},
        {"Forensic_Report.txt", years(2001, 2022)},
        {"RDA_RAW_Report.txt", years(2000, 2022)}}},
      {{"--R=(F)"}, 0, "", {"--Reports=(Forensic)"}, forensic},
      {{"--R=(F)", "--P=(Normal,Standard)"}, 0, "", {"--Reports=(Forensic)"}, forensic},
      {{"--R=(F)", "--Type=(Sum)", "-O", "(Single)"}, 0, "", {"--R=(F)", "--Type=(Sum)", "-O(Single)"},
       {{"Forensic_Report_Sum.txt", {0}}}},
      {{"-", "-Assets=(Audited,RDA)"}, 1,
       stray("-") + "'A' unbalanced parenthesis in arguments ssets=(Audited,RDA)\n" +
           "[ERROR] --Asset: Illegal option ssets=(audited\n",
       {},
       {}},
      {{"--As", "sets=(Audited,RDA)"}, 1, stray("sets=(Audited,RDA)"), {}, {}},
      {{"--Assets", "=", "(Audited,RDA)"}, 1, stray("=") + stray("(Audited,RDA)"), {}, {}},
      {{"--Assets=(Audited,", "RDA)"}, 1, stray("RDA)"), {}, {}},
      {{"foo"}, 1, stray("foo"), {}, {}},
      {{"-"}, 1, stray("-"), {}, {}},
      {{"--", "x"}, 1, stray("x"), {}, {}},
      {{"-Y", "2005"}, 1, no_year + stray("2005"), {}, {}},
      {{"-D", "--Help"}, 1, "--Delta: Illegal number --Help\n", {}, {}},
      {{"--", "--Help"}, 1, stray("--Help"), {}, {}},
      {{"--Year"}, 1, no_year, {}, {}},
      {{"--Year="}, 1, no_year, {}, {}},
      {{"--Year=()"}, 1, no_year, {}, {}},
  };
  const std::string complete = "\n\n\nBrenvik Complete\n";
  for (const Form_Case& c : cases) {
    const Command_Run run = run_words(c.words);
    EXPECT_EQ(run.status, c.status) << shown(c.words);
    EXPECT_EQ(run.err, "") << shown(c.words);
    // This is checked for every case, so a failing run must leave no report files behind.
    EXPECT_EQ(report_files(run.folder), c.files) << shown(c.words);
    if (c.status != 0) {
      EXPECT_EQ(run.out, echo(c.words) + c.console + closing_error) << shown(c.words);
      EXPECT_EQ(run.log, c.console + closing_error) << shown(c.words);
      continue;
    }
    EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos) << shown(c.words);
    EXPECT_EQ(run.out.find("Not an option"), std::string::npos) << shown(c.words);
    // A successful run ends its console output with the completion banner.
    EXPECT_EQ(run.out.substr(run.out.size() - complete.size()), complete) << shown(c.words);
    // The alike words are run separately and must succeed, and both folders must then hold the
    // same files.
    const Command_Run alike = run_words(c.alike);
    EXPECT_EQ(alike.status, 0) << shown(c.alike);
    // Byte for byte; the names alone on a failure.
    EXPECT_TRUE(report_texts(run.folder) == report_texts(alike.folder))
        << shown(c.words) << " and " << shown(c.alike) << " write different files";
  }
}

// An error line that no option wrote (a folder where the log belongs) gives
// the help the status of a run with error lines; an error of the options
// before the help still gives 1.
TEST(Command_Line_Program_Test, HelpAfterAnErrorLineOfTheLogExitsWithTwo) {
  struct Help_Case {
    std::vector<std::string> words;
    int status;
    std::string option_error;
  };
  const Help_Case cases[] = {
      {{"--Help"}, 2, ""},
      {{"--Reports=xyz", "--Help"}, 1, "[ERROR] --Report: Illegal option xyz\n"},
      {{"foo", "--Help"}, 1, "Not an option: foo\n"},
  };
  const std::string no_log = "[ERROR] Unable to open the log: ./brenvik.log: Is a directory\n";
  for (const Help_Case& c : cases) {
    // A first --Help run only creates the folder. Its log file is then replaced by a directory of
    // the same name, so the rerun cannot open its log.
    const Program_Run first = run_program("--Help");
    std::filesystem::remove(first.folder + "/brenvik.log");
    std::filesystem::create_directory(first.folder + "/brenvik.log");
    const Program_Run run = rerun_program(first.folder, quoted(c.words));
    // The log error alone gives status 2, but an option error before the help still gives 1.
    EXPECT_EQ(run.exit_status, c.status) << shown(c.words);
    // The log error line comes right after the echo, ahead of any option errors and the help.
    EXPECT_EQ(run.out, echo(c.words) + no_log + c.option_error + help_text()) << shown(c.words);
  }
}

TEST(Command_Line_Program_Test, PrintsTheDumpOnTheConsoleOnly) {
  struct Dump_Case {
    std::vector<std::string> words;
    std::string out;  // the echo and the dump; the reports' progress lines follow
  };
  // The dump starts with a blank line and its heading, and its tail lines are the same in both
  // cases.
  const std::string dump_head = "\nReport_Commands\n";
  const std::string dump_tail =
      "max_cost_change    5.00\n"
      "begin              2000\n"
      "end                2022\n"
      "canonized report   RAW \n";
  const std::string complete = "\n\n\nBrenvik Complete\n";
  // With no words, set_defaults gives Year-by-Year, a human-readable file and canonical names. The
  // second case sets Single Document and CSV with no text file, and its echo shows [3] with the
  // first word only.
  const Dump_Case cases[] = {
      {{},
       "[1]  ./brenvik  \n" + dump_head + "Years              2000 to 2022\ndelta              5.00%\n" +
           dump_tail +
           "csv                No CSV\ntext               Human Readable File\n"
           "multi              Year-by-Year\nname_flag          Canonical\n\n"},
      {{"--Output=single", "--Type=csv"},
       "[3]  ./brenvik  --Output=single\n" + dump_head +
           "Years              2000 to 2022\ndelta              5.00%\n" + dump_tail +
           "csv                 CSV\ntext               No Text File\n"
           "multi              Single Document\nname_flag          Canonical\n\n"},
  };
  for (const Dump_Case& c : cases) {
    const Command_Run run = run_words(c.words);
    EXPECT_EQ(run.status, 0);
    // Only the start of the console output is fixed, because the reports' progress lines lie
    // between it and the closing banner.
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(run.out.substr(run.out.size() - complete.size()), complete);
    EXPECT_EQ(run.err, "");
    // The dump goes to the console only. The log still ends with the banner, minus the banner's
    // first newline.
    EXPECT_EQ(run.log.find("Report_Commands"), std::string::npos);
    EXPECT_EQ(run.log.substr(run.log.size() - complete.size() + 1), complete.substr(1));
  }
}

// With the trace switch on, the reports start by logging the dump again:
// twice on the console, once in the log.
TEST(Command_Line_Program_Test, TracedRunLogsTheDumpOnce) {
  // The settings dump of this run, with begin and end both 2013 from --Year=2013.
  const std::string dump =
      "\nReport_Commands\nYears              2013 to 2013\ndelta              5.00%\n"
      "max_cost_change    5.00\nbegin              2013\nend                2013\ncanonized report   RAW \n"
      "csv                No CSV\ntext               Human Readable File\nmulti              Year-by-Year\n"
      "name_flag          Canonical\n\n\n";
  const Command_Run run = run_words({"-Z", "--Reports=unaudited", "--Year=2013"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // 19 is the length of the echo line: 3 for [4], 2 spaces, 9 for ./brenvik, 2 spaces, 2 for -Z
  // and 1 for the newline. Two copies of the dump follow it.
  EXPECT_EQ(run.out.substr(0, 19 + 2 * dump.size()), "[4]  ./brenvik  -Z\n" + dump + dump);
  // No third dump appears on the console after those two.
  EXPECT_EQ(run.out.find("Report_Commands", 19 + 2 * dump.size()), std::string::npos);
  // The log starts with the dump once and holds no other copy.
  EXPECT_EQ(run.log.substr(0, dump.size()), dump);
  EXPECT_EQ(run.log.find("Report_Commands", dump.size()), std::string::npos);
}

TEST(Command_Line_Program_Test, YearsOutsideTheBuiltInDocumentsExitWithOne) {
  // 2023 lies past 2022, the last year of the built-in documents, so the run fails.
  const Command_Run run = run_words({"--Year=2005-2023"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "[2]  ./brenvik  --Year=2005-2023\n"
                     "--Year: illegal year must be in range {2000, 2022]: 2005-2023\n" + closing_error);
  // An open end is accepted and runs to 2022.
  const Command_Run later = run_words({"--Year=2020-"});
  EXPECT_EQ(later.status, 0);
  EXPECT_NE(later.out.find("Years              2020 to 2022\n"), std::string::npos);
}

}  // namespace
