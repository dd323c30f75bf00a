/*
 * Sends every console and log line through one pair of writers. log_line and log_error print to
 * std::cout first and then to log_stream, a std::ostream over a Descriptor_Buffer that receives
 * its descriptor only in open_log. Before and after each write, tell_log_failure checks the
 * buffer. On the first failure it marks the stream bad and prints one console error, so later
 * lines still reach the console. error_written records that any error line was printed, including
 * a log failure, and error_lines_written reports it.
 */
#include "core/logging.h"

#include <iostream>

#include "core/descriptor_buffer.h"
#include "core/log_file.h"

bool debug = false;

std::string log_file_name;

namespace {

// Neither is ever freed: a line may be logged until the process ends.
Descriptor_Buffer* log_file = new Descriptor_Buffer(8192);

}  // namespace

std::ostream* log_stream = new std::ostream(log_file);

const std::vector<std::string> error_messages = {
    "Illegal AssetID for ",
    "Missing category name for ",
    "AssetID not in Name file for ",
    "Unable to process current line for ",
    "Duplicate Asset Number for ",
    "First asset must be a category: ",
    "Not enough items in input line: [need, have] for ",
    "Unknown line error for ",
    "Delete data for ",
    "Error found in file - error count ",
    "Only one name file allowed for ",
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
    "Missing cost for asset ",
    "Remaining life not valid for ",
    "Useful life not valid for ",
    "Cost not valid for ",
    "Fully funded value not valid for ",
    "Assigned value not valid for ",
    "Missing Total for ",
    "Illegal Operating Fund floating point number for ",
    "Illegal Replacement Fund floating point number for ",
    "Illegal Total floating point number for ",
    "Total != Operating Fund + Replacement Fund for ",
    "Too many errors in RDA Name file. File not created. Errors ",
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

// The same three texts as the last three rows of error_messages, in tracking_error order.
const std::vector<std::string> tracking_number_errors = {
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

// The same texts as rows 11 to 15 of error_messages, in header_error order.
const std::vector<std::string> header_errors = {
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
};

namespace {

bool error_written = false;
bool log_failure_told = false;

// An error line the log cannot get.
void console_error(const std::string& text) {
  error_written = true;
  std::cout << "[ERROR] " << text << std::endl;
}

// A failed write may come from any writer of the log; it is told at the next
// line, once, and the log stays failed.
void tell_log_failure() {
  // Returns at once after the first report, so a failed log is told one time per run however many
  // lines follow.
  if (log_failure_told || !log_file->failed()) return;
  log_failure_told = true;
  // badbit turns every later insertion into log_stream into a no-op, so the failed buffer is not
  // written again.
  log_stream->setstate(std::ios::badbit);
  console_error("Unable to write the log: " + log_file_name + ": " + log_file->failure());
}

}  // namespace

void log_line(const std::string& text) {
  tell_log_failure();
  std::cout << text << std::endl;
  *log_stream << text << std::endl;
  // The second check reports a failure caused by this very line rather than waiting for the next
  // one.
  tell_log_failure();
}

void log_error(const std::string& text) {
  tell_log_failure();
  // console_error also sets error_written, which decides the exit status.
  console_error(text);
  *log_stream << "[ERROR] " << text << std::endl;
  tell_log_failure();
}

bool error_lines_written() { return error_written; }

std::locale locale_or_classic(const std::string& name) {
  try {
    // An empty name asks for the environment's default locale; an unknown name makes the
    // constructor throw, and the classic locale is returned instead.
    return std::locale(name.c_str());
  } catch (const std::exception&) {
    return std::locale::classic();
  }
}

const std::locale& user_locale() {
  static const std::locale locale = locale_or_classic("");
  return locale;
}

void open_log(std::string name) {
  const std::locale& locale = user_locale();
  log_file_name = name;
  std::cout.imbue(locale);
  std::string reason;
  // A negative descriptor means no lock was obtained; reason then holds the text shown on the
  // console.
  const int fd = lock_log_file(name, std::chrono::seconds(30), reason);
  if (fd >= 0) {
    log_file->attach(fd);
    // Clears any earlier failbit or badbit so the attached file is written.
    log_stream->clear();
  } else {
    log_stream->setstate(std::ios::failbit);
    console_error("Unable to open the log: " + name + ": " + reason);
  }
  log_stream->imbue(locale);
}

std::ostream* get_log_stream() { return log_stream; }

void discard_message(const std::string&) {}
