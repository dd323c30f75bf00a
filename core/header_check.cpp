#include "core/header_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/line_reader.h"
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

namespace {

// A whole number of at most 15 digits, optionally signed, is the most common
// field; as a double it is exact, so strtod's result is known without it.
bool whole_number(const std::string& text, double& value) {
  const std::size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (text.size() == sign || text.size() - sign > 15) return false;
  long long digits = 0;
  for (std::size_t i = sign; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    digits = digits * 10 + (text[i] - '0');
  }
  value = static_cast<double>(digits);
  if (text[0] == '-') value = -value;
  return true;
}

}  // namespace

bool leading_double(const std::string& text, double& value) {
  if (whole_number(text, value)) return true;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double parsed = std::strtod(begin, &end);
  if (end == begin) return false;
  value = parsed;
  return true;
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A ',' after a digit and before exactly three digits.
bool is_separator(const std::string& text, std::size_t i) {
  if (text[i] != ',' || i == 0 || !is_digit(text[i - 1]) || i + 3 >= text.size()) return false;
  for (std::size_t k = i + 1; k <= i + 3; ++k)
    if (!is_digit(text[k])) return false;
  return i + 4 == text.size() || !is_digit(text[i + 4]);
}

// The text with the separators of its leading whole number left out.
std::string without_separators(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string result = text.substr(0, i);
  for (; i < text.size(); ++i) {
    if (is_separator(text, i)) continue;
    if (!is_digit(text[i])) break;
    result += text[i];
  }
  return result + text.substr(i);
}

}  // namespace

bool leading_amount(const std::string& text, double& value) {
  double parsed = 0.0;
  // Most fields have no separator and need no copy.
  const bool read = text.find(',') == std::string::npos ? leading_double(text, parsed)
                                                         : leading_double(without_separators(text), parsed);
  if (!read || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

std::vector<std::int64_t> repeated_ids(std::vector<std::int64_t> ids) {
  std::sort(ids.begin(), ids.end());
  std::vector<std::int64_t> repeats;
  for (std::size_t i = 1; i < ids.size(); ++i)
    if (ids[i] == ids[i - 1]) repeats.push_back(ids[i]);
  return repeats;
}

std::string trace_head(const std::string& prefix, int line_number, int token_count) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << prefix << std::setw(3) << line_number << ", " << token_count << "] ";
  return out.str();
}

void trace_current_line(const std::string& prefix) {
  if (!debug) return;
  log_line(trace_head(prefix, line_reader->line_number(), line_reader->token_count()) + " " +
           line_reader->tokens[0]);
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

Asset_List* year_document(const std::vector<std::string>& header, const std::string& title, std::size_t room,
                          bool& header_ok) {
  int year = 0;  // what a header that lacks them gives
  double inflation = 0.0;
  header_ok = parse_header(header, year, inflation);
  std::vector<Asset*>* assets = new std::vector<Asset*>();
  assets->reserve(room);
  return new Asset_List(assets, title, year, inflation);
}

std::string short_line_text(int need, int have, const std::string& line) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "[" << need << ", " << have << "] " << line;
  return text.str();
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
