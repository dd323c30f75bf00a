#ifndef COMMANDS_REPORT_COMMAND_TEST_SUPPORT_H_
#define COMMANDS_REPORT_COMMAND_TEST_SUPPORT_H_

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "reports/oreport.h"

// Test helpers of the report-command suites.

// A report with its own year range and recognisable output: the text of a
// year is its page break, the label, " of " and the year; its lines are
// "year:a:" and "year:b:". It counts its finish calls and fails the text of
// `throw_year` after writing it.
class Fake_Report : public OReport {
 public:
  Fake_Report(int first_year, int last_year, int life = 0, int value = 5, int fields = 3);

  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override { return empty_string; }
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  void finish() override { ++finished; }
  const std::string& title() override { return empty_string; }
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override { return nullptr; }

  std::string label = "text";
  int throw_year = 0;
  int finished = 0;
  std::set<int> no_lines;
};

// A new empty folder made the working directory while the object lives;
// the old one is restored and the folder removed afterwards.
class Working_Folder {
 public:
  Working_Folder();
  ~Working_Folder();
  Working_Folder(const Working_Folder&) = delete;
  Working_Folder& operator=(const Working_Folder&) = delete;

 private:
  std::filesystem::path folder_;
  std::filesystem::path saved_;
};

// The report file of that name in VEK_Reports, or "" when there is none.
std::string report_file(const std::string& name);
// The names of the files in the VEK_Reports of the folder, sorted; none
// when it is missing.
std::vector<std::string> report_file_names(const std::string& folder = ".");
// The same files by name without the year, each with its years in order (0
// for a file of all years).
std::map<std::string, std::vector<int>> report_files(const std::string& folder);
// The years first to last.
std::vector<int> years(int first, int last);
// Every report file of the folder's VEK_Reports by name, with its text.
std::map<std::string, std::string> report_texts(const std::string& folder);

#endif  // COMMANDS_REPORT_COMMAND_TEST_SUPPORT_H_
