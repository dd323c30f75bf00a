/*
 * Appends doubles and integers to a string through std::to_chars into a stack buffer. A double
 * whose text would overrun the 512-byte buffer is printed by a classic-locale ostringstream
 * instead. Fixed and general share one helper and differ only in the chars_format they pass.
 */
#include "core/number_text.h"

#include <charconv>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

namespace {

// Room for the longest fixed double (309 digits) with generous decimals.
constexpr int buffer_size = 512;

// The stream's own text, for what the buffer cannot hold.
void append_streamed(std::string& out, double value, int precision, bool fixed) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  if (fixed) text << std::fixed;
  text << std::setprecision(precision) << value;
  out += text.str();
}

void append_chars(std::string& out, double value, int precision, std::chars_format format) {
  char buffer[buffer_size];
  const std::to_chars_result made =
      std::to_chars(buffer, buffer + buffer_size, value, format, precision);
  // to_chars fails only when the text does not fit, so the stream handles just that case.
  if (made.ec == std::errc())
    out.append(buffer, made.ptr);
  else
    append_streamed(out, value, precision, format == std::chars_format::fixed);
}

}  // namespace

void append_fixed(std::string& out, double value, int precision) {
  append_chars(out, value, precision, std::chars_format::fixed);
}

void append_general(std::string& out, double value, int precision) {
  append_chars(out, value, precision, std::chars_format::general);
}

void append_integer(std::string& out, long long value) {
  // 24 bytes exceed the 20 characters of the longest value, the minimum with its sign, so this
  // call cannot fail.
  char buffer[24];
  const std::to_chars_result made = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, made.ptr);
}
