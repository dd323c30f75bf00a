/*
 * Reads an inflation table of rows holding year, CPI, RDA and unaudited percent. `process_line`
 * runs for each line of `line_reader`: it skips blank keys, stores a row in `inflation_rates` and
 * counts each fault in `error_count`. `end_file` runs once afterwards. It reports the count, sorts
 * the rows, checks that the years follow one another, sets `first_inflation_year` from the
 * earliest row, and finally calls the driver.
 */
#include "core/inflation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/brenvik.h"
#include "core/field_readers.h"
#include "core/header_check.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"

// `error` indexes this list by an `inflation_error` code, so the order of its entries must follow
// those codes.
const std::vector<std::string> inflation_errors = {
    "Unable to process current line for ",
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing infoation for ",
    "Header inflation not between -10.0% to 15.0% for ",
    "Inflation rate not between -2.0% to 15.0% for ",
    "Input format wrong for ",
    "Missing a year ",
};

namespace {

// 9999 falls outside 1980..3000, so `check_year` reports an unreadable year as out of range.
const int unparsed_year = 9999;
const double unparsed_rate = -99.0;

// A percent text as a fraction; `unparsed_rate` when it holds no number or
// one out of range.
double rate_of(const std::string& text) {
  double percent = 0.0;
  if (!leading_number(text, percent)) return unparsed_rate;
  // "3.5" gives 0.035.
  return percent / 100;
}

}  // namespace

Inflation_Rate::Inflation_Rate(std::string year, std::string cpi, std::string rda, std::string unaudited)
    : cpi(rate_of(cpi)), rda(rate_of(rda)), unaudited(rate_of(unaudited)) {
  if (!leading_int(year, this->year)) this->year = unparsed_year;
}

void Inflation::error(int code, std::string text) {
  log_error(inflation_errors[static_cast<std::size_t>(code)] + text);
}

bool Inflation::in_range(int value, int low, int high) { return low <= value && value <= high; }

bool Inflation::in_range(double value, double low, double high) { return low <= value && value <= high; }

void Inflation::trace_line() { trace_current_line("INFLATION["); }

void Inflation::process_line() {
  trace_line();
  const std::vector<std::string>& tokens = line_reader->tokens;
  // A line with a blank key is skipped without being counted.
  if (blank_key_fields(tokens)) return;
  // Tokens 1 to 4 are read below, so a shorter line is counted and reported instead.
  if (line_reader->token_count() < 5) {
    ++error_count;
    error(inflation_error::unable_to_process, tokens[0]);
    return;
  }
  // The row is stored before it is checked, so faulty rows still take part in `check_years` and
  // `print_rates`.
  inflation_rates.emplace_back(tokens[1], tokens[2], tokens[3], tokens[4]);
  const Inflation_Rate& rate = inflation_rates.back();
  check_year(rate);
  if (!check_rate("cpi " + tokens[2], rate.cpi)) ++error_count;
  if (!check_rate("rda " + tokens[3], rate.rda)) ++error_count;
  if (!check_rate("unaudited " + tokens[4], rate.unaudited)) ++error_count;
}

void Inflation::check_year(const Inflation_Rate& rate) {
  const std::string& line = line_reader->tokens[0];
  // Year 0 comes only from a field that reads as 0, because an unreadable year becomes 9999.
  if (rate.year == 0) {
    ++error_count;
    error(inflation_error::input_format_wrong, "year " + line);
  } else if (!in_range(rate.year, 1980, 3000)) {
    ++error_count;
    error(inflation_error::year_out_of_range, line);
  }
}

bool Inflation::check_rate(std::string text, double value) {
  if (value == 9999) {
    error(inflation_error::input_format_wrong, text);
    return false;
  }
  // Both bounds are included: "15" gives 0.15 and is accepted, while "15.1" gives 0.151 and is
  // rejected.
  if (in_range(value, -0.02, 0.15)) return true;
  error(inflation_error::rate_out_of_range, text);
  return false;
}

// A row whose year did not parse sorts last and ends the walk silently.
bool Inflation::check_years() {
  std::stable_sort(inflation_rates.begin(), inflation_rates.end(),
                   [](const Inflation_Rate& a, const Inflation_Rate& b) { return a.year < b.year; });
  bool consecutive = true;
  for (std::size_t i = 1; i < inflation_rates.size(); ++i) {
    const int before = inflation_rates[i - 1].year;
    const int year = inflation_rates[i].year;
    // Widening to 64 bits keeps `before + 1` from overflowing when the year is INT_MAX.
    if (std::int64_t{year} == std::int64_t{before} + 1) continue;
    // Years 2001, 2002 and 2004 log "2002 and 2004". A repeated year such as 2001, 2001 is also
    // counted and logged.
    ++error_count;
    if (year == unparsed_year) return false;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << before << " and " << year;
    error(inflation_error::missing_year, text.str());
    consecutive = false;
  }
  return consecutive;
}

void Inflation::end_file() {
  // The count is logged before `check_years`, so the gaps that `check_years` adds are not included
  // in it.
  if (error_count != 0) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << error_messages[input_error::errors_in_file] << error_count;
    log_error(text.str());
  }
  check_years();
  // An empty table leaves the first year as it was.
  if (!inflation_rates.empty()) first_inflation_year = inflation_rates.front().year;
  driver->reclaim_reader();
}

void Inflation::print_rates() {
  for (const Inflation_Rate& rate : inflation_rates) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // `setprecision(3)` limits each rate to three significant digits, so 0.035 prints as 0.035.
    // The int year is unaffected.
    out << std::setprecision(3) << rate.year << " CPI " << std::setw(6) << rate.cpi << " RDA " << std::setw(6)
        << rate.rda << " Unaudited " << std::setw(6) << rate.unaudited;
    log_line(out.str());
  }
}
