#include "core/header_check.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/logging.h"
#include "core/stores.h"

bool leading_int(const std::string& text, int& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool leading_double(const std::string& text, double& value) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double parsed = std::strtod(begin, &end);
  if (end == begin) return false;
  value = parsed;
  return true;
}

bool parse_header(const std::vector<std::string>& tokens, int& year, double& inflation) {
  const std::string& line = tokens[0];
  if (tokens.size() < 4) {
    log_error(header_errors[0] + line);
    return false;
  }
  bool ok = true;
  if (tokens[2].empty() || !leading_int(tokens[2], year)) {
    log_error(header_errors[1] + line);
    ok = false;
  }
  if (tokens[3].empty()) {
    log_error(header_errors[3] + line);
    ok = false;
  } else {
    double rate = 0.0;
    leading_double(tokens[3], rate);  // like atof: no number reads as 0
    if (rate < -10.0 || rate > 15.0) {
      log_error(header_errors[4] + line);
      ok = false;
    }
    inflation = rate;
  }
  if (ok && debug) log_line("   " + line);
  return ok;
}

bool blank_key_fields(const std::vector<std::string>& tokens) {
  if (tokens.size() < 2 || tokens[1].empty()) return true;
  return tokens.size() > 2 && tokens[2].empty();
}

std::string trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}
