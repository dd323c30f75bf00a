#ifndef COMMANDS_REPORT_COMMANDS_H_
#define COMMANDS_REPORT_COMMANDS_H_

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "commands/report_file.h"

class OReport;

// One year's colon-separated lines, for the all-years file.
struct Year_Lines {
  int year;
  std::vector<std::string>* lines;  // owned by the command that collected it
};

// The abstract report command, and the run settings: one process-wide set of
// static members that the command line writes and the commands and a few
// reports read. After the queue is built nothing writes them any more.
//
// A command owns its reports (the second one may be null) and opens, writes
// and closes its files through its own stream; failures are error lines. A
// report file is replaced only by a whole report.
//
// The settings and their dump are in report_commands.cpp, building a
// command and opening, closing and removing its files in report_files.cpp,
// the steps of the year loops in report_steps.cpp, and the two writers of
// colon-separated files in csv_files.cpp.
class Report_Commands {
 public:
  Report_Commands(const std::string& file_name, OReport* report, OReport* second_report);
  // A command without reports or file name, for commands that write nothing.
  Report_Commands() : Report_Commands("", nullptr, nullptr) {}
  virtual ~Report_Commands();
  Report_Commands(const Report_Commands&) = delete;
  Report_Commands& operator=(const Report_Commands&) = delete;

  // Writes the report files; reports its own failures and returns.
  virtual void run() = 0;

  // The base name of the command's files.
  const std::string& name() const { return file_name; }

  // Narrows the range to the report's years; false, after an error line,
  // when nothing is left.
  static bool check_years(int& begin, int& end, OReport* report);

  // Opens the file in the output folder on `file`; when it cannot be
  // opened, `file` writes into the log until the file is closed, or
  // nowhere when the log cannot take it either ("Report lost").
  void open_file(const std::string& name);
  // Closes the file opened last and puts it in place; a failed write, close
  // or rename is an error line and leaves the earlier file of that name.
  // False after a failure.
  bool close_file();
  static std::string output_prefix(const std::string& folder);
  static bool folder_exists(const std::filesystem::path& path, std::filesystem::file_status status);
  void substitute_log();

  // The file of one year: a heading with a title over every field, then
  // the lines (joined to the row titles when there are titles).
  void write_year_csv(int year, const std::vector<std::string>* titles, const std::string* header,
                      const std::vector<std::string>& lines);
  // All years side by side, one group of columns per year, each headed by
  // its year; the groups are as wide as one line of the report.
  void write_multi_year_csv(const std::vector<std::string>* titles, const std::string* header,
                            const std::vector<Year_Lines>& years);

  // --Year accepts first_year to last_year; begin to end is the report range.
  static int get_first_year() { return first_year; }
  static int get_last_year() { return last_year; }
  static int set_first_year(int year) { return first_year = year; }
  static int set_last_year(int year) { return last_year = year; }
  static int get_begin() { return static_cast<int>(begin); }
  static int get_end() { return static_cast<int>(end); }
  static int set_begin(std::uint64_t year);
  static int set_end(std::uint64_t year);

  static double set_delta(double percent) { return delta = percent; }
  static double get_max_cost_change() { return max_cost_change; }

  static bool is_canonized() { return canonized; }
  static bool is_csv() { return csv; }
  static bool is_text() { return text; }
  static bool is_multi() { return multi; }
  static bool set_canonized(bool on) { return canonized = on; }
  static bool set_csv(bool on) { return csv = on; }
  static bool set_text(bool on) { return text = on; }
  static bool set_multi(bool on) { return multi = on; }
  static bool set_name_flag(bool on) { return name_flag = on; }
  static bool set_full(bool on) { return full = on; }

  // The settings dump: an empty line, the title, one labelled line per
  // setting and an empty line. Changes nothing.
  static std::string settings_text();

  // For tests: every setting back to its value at program start.
  static void reset_settings();

  static int first_year;
  static int last_year;
  static std::uint64_t begin;
  static std::uint64_t end;
  static double delta;  // a percentage; read directly, there is no getter
  static double max_cost_change;
  static bool canonized;  // standard-name reports instead of the raw ones
  static bool csv;
  static bool text;
  static bool multi;      // one document per year; false: one for all years
  static bool name_flag;  // shown in the dump only
  static bool full;
  static int year_offset;

  static const std::string report_folder;
  static const std::string report_commands_title;

 protected:
  // Closes and deletes the file opened last, after an error of its report;
  // only a file this command opened itself is deleted.
  void discard_file(const std::string& reason);
  // Closes the file after a year written whole, else discards it.
  void close_or_discard(bool written, const std::string& reason);

  // Adds "_Sum" to the file name when the reports print summaries only,
  // so that a summary never replaces the full report of the same name.
  void name_summary_files();
  // The years of the range that every one of the reports has a document
  // for (a report without year documents has them all); an error line of
  // the report for each other year.
  static std::vector<int> years_with_documents(std::initializer_list<OReport*> reports, int begin, int end);
  // Writes the report's text of the year into `file`; false after an error
  // of the report, whose text is then in `reason`.
  bool text_of_year(OReport* text_report, int year, std::string& reason);
  // The error line of a year whose text failed inside a file of all years.
  static void report_failed_year(int year, const std::string& reason);

  // Writes into the file opened last, into the log standing in for it, or
  // nowhere; between files it has no buffer.
  std::ostream file{nullptr};
  std::string file_name;
  int data_sep_width = 0;
  OReport* report;
  OReport* second_report;

 private:
  // "Report lost" for the file opened last; `file` then writes nowhere.
  void lose_report();
  // Puts the file opened last in place, or reports why not.
  bool commit_file();
  // Detaches `file` from whatever it wrote into.
  void end_output();

  Report_File output;     // the file opened last, while it is open
  std::string open_name;  // the name of the file opened last
  bool opened = false;    // the open succeeded (not the log)
  bool diverted = false;  // `file` writes into the log
  bool lost = false;      // `file` writes nowhere
};

#endif  // COMMANDS_REPORT_COMMANDS_H_
