#ifndef COMMANDS_REPORT_COMMANDS_H_
#define COMMANDS_REPORT_COMMANDS_H_

#include <cstdint>
#include <string>

// The abstract report command, and the run settings: one process-wide set of
// static members that the command line writes and the commands and a few
// reports read. After the queue is built nothing writes them any more.
class Report_Commands {
 public:
  virtual ~Report_Commands() {}
  // Writes the report files; reports its own failures and returns.
  virtual void run() = 0;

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
};

#endif  // COMMANDS_REPORT_COMMANDS_H_
