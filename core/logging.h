#ifndef CORE_LOGGING_H_
#define CORE_LOGGING_H_

#include <locale>
#include <ostream>
#include <string>
#include <vector>

// Console and log output. Every line goes to std::cout (flushed) and then to
// the log file, each with its own line end.

// The trace switch; only the command line turns it on.
extern bool debug;

extern std::string log_file_name;
extern std::ostream* log_stream;

extern const std::vector<std::string> error_messages;          // 31 entries
extern const std::vector<std::string> tracking_number_errors;  // 3 entries
extern const std::vector<std::string> header_errors;           // 5 entries

// Positions in error_messages: the codes of AbstractAssetInput::error. Rows
// no input passes keep their places, since the codes are positions.
namespace input_error {
enum Code : int {
  illegal_asset_id = 0,
  missing_category_name = 1,
  not_in_name_file = 2,
  unable_to_process = 3,
  duplicate_asset_number = 4,
  first_not_category = 5,
  not_enough_items = 6,
  unknown_line = 7,
  delete_data = 8,
  errors_in_file = 9,
  one_name_file_only = 10,
  header_missing_fields = 11,
  header_year_missing = 12,
  header_year_out_of_range = 13,
  header_missing_information = 14,
  header_inflation_out_of_range = 15,
  missing_cost = 16,
  remaining_life_not_valid = 17,  // then useful life, cost, fully funded, assigned
  useful_life_not_valid = 18,
  cost_not_valid = 19,
  fully_funded_not_valid = 20,
  assigned_not_valid = 21,
  missing_total = 22,
  illegal_operating_fund = 23,  // then replacement fund, total
  illegal_replacement_fund = 24,
  illegal_total = 25,
  total_not_sum_of_funds = 26,
  too_many_name_errors = 27,
  tracking_number_too_large = 28,
  tracking_number_too_small = 29,
  tracking_number_malformed = 30,
};
}  // namespace input_error

// Positions in tracking_number_errors: the results of the asset-number check.
namespace tracking_error {
enum Code : int { too_large = 0, too_small = 1, malformed = 2 };
}  // namespace tracking_error

// Positions in header_errors.
namespace header_error {
enum Code : int {
  missing_fields = 0,
  year_missing = 1,
  year_out_of_range = 2,
  missing_information = 3,
  inflation_out_of_range = 4,
};
}  // namespace header_error

void log_line(const std::string& text);
void log_error(const std::string& text);  // prefixes "[ERROR] "
// True once log_error has written a line; the exit status tells it.
bool error_lines_written();

// Opens the log for this run alone (lock_log_file, waiting up to 30 seconds)
// and gives the console and the log the user locale; called once, at the
// start. A log that cannot be opened, or whose write fails, is told once on
// the console as an error line; the run goes on without it.
void open_log(std::string name);
std::ostream* get_log_stream();

// Swallows a note that is deliberately not shown.
void discard_message(const std::string& text);

// The named locale, or the classic one when this machine lacks it; never throws.
std::locale locale_or_classic(const std::string& name);
// The user default locale (from the environment), falling back to classic.
const std::locale& user_locale();

#endif  // CORE_LOGGING_H_
