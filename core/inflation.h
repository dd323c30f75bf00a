#ifndef CORE_INFLATION_H_
#define CORE_INFLATION_H_

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/stores.h"

// Messages of the inflation table, by code of `Inflation::error`.
extern const std::vector<std::string> inflation_errors;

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

  // Logs "[ERROR] " + inflation_errors[code] + text.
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
