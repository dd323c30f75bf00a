#ifndef CORE_INFLATION_H_
#define CORE_INFLATION_H_

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/stores.h"

// Messages of the inflation table, by code of `Inflation::error`.
extern const std::vector<std::string> inflation_errors;
namespace inflation_error {
enum Code : int {
  unable_to_process = 0,
  header_missing_fields = 1,
  header_year_missing = 2,
  year_out_of_range = 3,
  header_missing_information = 4,
  header_inflation_out_of_range = 5,
  rate_out_of_range = 6,
  input_format_wrong = 7,
  missing_year = 8,
};
}  // namespace inflation_error

// Input of the inflation table into `inflation_rates`: every row with its
// checks, then the rows sorted by year, a missing year reported and
// `first_inflation_year` set. Rows that fail a check are kept.
class Inflation : public Callback {
 public:
  Inflation() {}
  ~Inflation() override {}

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override {}

  // Logs "[ERROR] " + inflation_errors[code] + text; code is an inflation_error.
  void error(int code, std::string text);
  static bool in_range(int value, int low, int high);
  static bool in_range(double value, double low, double high);
  // The check of one stored rate (a fraction); the text names it in messages.
  bool check_rate(std::string text, double value);
  // Sorts the rows by year; false when a year is missing or repeated.
  bool check_years();
  void trace_line();
  // Logs the stored rows; a debugging aid.
  void print_rates();

  // Counts over every table read; never reset.
  int error_count = 0;

 private:
  void check_year(const Inflation_Rate& rate);
};

#endif  // CORE_INFLATION_H_
