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

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Appends the digits at `p` to `digits`; returns the end of them.
const char* read_digits(const char* p, const char* end, std::uint64_t& digits) {
  for (; p != end && is_digit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  return p;
}

// A plain decimal ("-12.50", "7") of at most 15 digits is the common field:
// its digits as a whole number and the power of ten are both exact doubles,
// so their quotient is the correctly rounded value strtod gives. Every other
// form (blanks, exponents, hex, inf, nan, trailing text) is left to strtod.
bool plain_decimal(std::string_view text, double& value) {
  static const double powers_of_ten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !text.empty() && text[0] == '-';
  const char* p = text.data() + (negative || (!text.empty() && text[0] == '+') ? 1 : 0);
  const char* const end = text.data() + text.size();
  std::uint64_t digits = 0;  // wraps harmlessly when there are too many
  const char* const point = read_digits(p, end, digits);
  const char* last = point;
  std::ptrdiff_t decimals = 0;
  if (point != end && *point == '.') {
    last = read_digits(point + 1, end, digits);
    decimals = last - point - 1;
  }
  const std::ptrdiff_t count = (point - p) + decimals;
  if (last != end || count == 0 || count > 15) return false;
  value = static_cast<double>(digits) / powers_of_ten[decimals];
  if (negative) value = -value;
  return true;
}

// Every form strtod takes; false when the text does not begin with one.
// `out_of_range` tells strtod's range error (overflow, or underflow to zero
// or to a subnormal value, which is checked as well).
bool strtod_prefix(std::string_view text, double& value, bool& out_of_range) {
  const std::string terminated(text);  // strtod reads up to a NUL
  const char* begin = terminated.c_str();
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(begin, &end);
  if (end == begin) return false;
  out_of_range = errno == ERANGE || std::fpclassify(parsed) == FP_SUBNORMAL;
  value = parsed;
  return true;
}

}  // namespace

bool leading_double(std::string_view text, double& value) {
  bool out_of_range = false;
  return plain_decimal(text, value) || strtod_prefix(text, value, out_of_range);
}

// A plain decimal is always finite and in range.
bool leading_number(std::string_view text, double& value) {
  if (plain_decimal(text, value)) return true;
  double parsed = 0.0;
  bool out_of_range = false;
  if (!strtod_prefix(text, parsed, out_of_range) || out_of_range || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

namespace {

// A ',' after a digit and before exactly three digits.
bool is_separator(std::string_view text, std::size_t i) {
  if (text[i] != ',' || i == 0 || !is_digit(text[i - 1]) || i + 3 >= text.size()) return false;
  for (std::size_t k = i + 1; k <= i + 3; ++k)
    if (!is_digit(text[k])) return false;
  return i + 4 == text.size() || !is_digit(text[i + 4]);
}

// The text with the separators of its leading whole number left out.
std::string without_separators(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::string result(text.substr(0, i));
  for (; i < text.size(); ++i) {
    if (is_separator(text, i)) continue;
    if (!is_digit(text[i])) break;
    result += text[i];
  }
  result += text.substr(i);
  return result;
}

}  // namespace

// Only a field with a separator needs a copy.
bool leading_amount(std::string_view text, double& value) {
  if (text.find(',') == std::string_view::npos) return leading_number(text, value);
  return leading_number(without_separators(text), value);
}

std::vector<std::int64_t> repeated_ids(std::vector<std::int64_t> ids) {
  std::sort(ids.begin(), ids.end());
  return sorted_repeats(ids);
}

std::vector<std::int64_t> sorted_repeats(const std::vector<std::int64_t>& ids) {
  std::vector<std::int64_t> repeats;
  for (std::size_t i = 1; i < ids.size(); ++i)
    if (ids[i] == ids[i - 1]) repeats.push_back(ids[i]);
  return repeats;
}

std::string trace_head(const char* prefix, int line_number, int token_count) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << prefix << std::setw(3) << line_number << ", " << token_count << "] ";
  return out.str();
}

void trace_current_line(const char* prefix) {
  if (!debug) return;
  log_line(trace_head(prefix, line_reader->line_number(), line_reader->token_count()) + " " +
           line_reader->tokens[0]);
}

bool parse_header(const std::vector<std::string>& tokens, int& year, double& inflation) {
  const std::string& line = tokens[0];
  if (tokens.size() < 4) {
    log_error(header_errors[header_error::missing_fields] + line);
    return false;
  }
  bool ok = true;
  if (tokens[2].empty() || !leading_int(tokens[2], year)) {
    log_error(header_errors[header_error::year_missing] + line);
    ok = false;
  }
  if (tokens[3].empty()) {
    log_error(header_errors[header_error::missing_information] + line);
    ok = false;
  } else {
    double rate = 0.0;
    leading_double(tokens[3], rate);  // like atof: no number reads as 0
    if (rate < -10.0 || rate > 15.0) {
      log_error(header_errors[header_error::inflation_out_of_range] + line);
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

std::string trim(const std::string& text) { return std::string(trimmed(text)); }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
