#ifndef CORE_LOGGING_H_
#define CORE_LOGGING_H_

#include <fstream>
#include <locale>
#include <string>
#include <vector>

// Console and log output. Every line goes to std::cout (flushed) and then to
// the log file, each with its own line end.

// The trace switch; only the command line turns it on.
extern bool debug;

extern std::string log_file_name;
extern std::ofstream* log_stream;

extern const std::vector<std::string> error_messages;          // 31 entries
extern const std::vector<std::string> tracking_number_errors;  // 3 entries
extern const std::vector<std::string> header_errors;           // 5 entries

void log_line(const std::string& text);
void log_error(const std::string& text);  // prefixes "[ERROR] "
// True once log_error has written a line; the exit status tells it.
bool error_lines_written();

// Opens (truncates) the log and gives the console and the log the user
// locale. A log that cannot be opened is not reported; its lines are lost.
void open_log(std::string name);
std::ofstream* get_log_stream();

// Swallows a note that is deliberately not shown.
void discard_message(const std::string& text);

// The named locale, or the classic one when this machine lacks it; never throws.
std::locale locale_or_classic(const std::string& name);
// The user default locale (from the environment), falling back to classic.
const std::locale& user_locale();

#endif  // CORE_LOGGING_H_
