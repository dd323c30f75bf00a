#include "core/money.h"

#include <cmath>
#include <cstdint>

#include "core/number_text.h"

namespace {

// Amounts below this have their cents exact in a double and a uint64.
constexpr double exact_cents_limit = 1e13;

// The amount in whole cents when they are beyond doubt: the product is
// within a quarter cent of an integer (the fused residual is exact), so the
// correct rounding of the amount is that integer. False otherwise, and for
// amounts too large; the general conversion decides those.
bool exact_cents(double magnitude, std::uint64_t& cents) {
  if (!(magnitude < exact_cents_limit)) return false;
  cents = static_cast<std::uint64_t>(magnitude * 100.0 + 0.5);
  return std::fabs(std::fma(magnitude, 100.0, -static_cast<double>(cents))) < 0.25;
}

// The whole text written backwards from `end`, a group of three digits at
// a time; returns its first character.
char* grouped_cents(bool negative, std::uint64_t cents, char* end) {
  char* p = end;
  *--p = static_cast<char>('0' + cents % 10);
  *--p = static_cast<char>('0' + cents / 10 % 10);
  *--p = '.';
  std::uint64_t whole = cents / 100;
  for (; whole >= 1000; whole /= 1000) {
    const unsigned group = static_cast<unsigned>(whole % 1000);
    *--p = static_cast<char>('0' + group % 10);
    *--p = static_cast<char>('0' + group / 10 % 10);
    *--p = static_cast<char>('0' + group / 100);
    *--p = ',';
  }
  unsigned lead = static_cast<unsigned>(whole);
  do {
    *--p = static_cast<char>('0' + lead % 10);
    lead /= 10;
  } while (lead != 0);
  if (negative) *--p = '-';
  *--p = '$';
  return p;
}

// The same from the fixed text of the magnitude ("1234.50").
void append_grouped(std::string& out, bool negative, const std::string& fixed) {
  const std::size_t whole = fixed.size() - 3;
  out += negative ? "$-" : "$";
  for (std::size_t i = 0; i < whole; ++i) {
    if (i != 0 && (whole - i) % 3 == 0) out += ',';
    out += fixed[i];
  }
  out.append(fixed, whole, 3);
}

}  // namespace

void append_money(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "$nan";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "$-inf" : "$inf";
    return;
  }
  // The sign as the fixed text shows it: -0 and amounts that round to zero
  // from below keep their "-".
  const bool negative = std::signbit(value);
  std::uint64_t cents = 0;
  if (exact_cents(std::fabs(value), cents)) {
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    const char* text = grouped_cents(negative, cents, end);
    out.append(text, static_cast<std::size_t>(end - text));
    return;
  }
  std::string fixed;
  append_fixed(fixed, std::fabs(value), 2);
  append_grouped(out, negative, fixed);
}

std::string money(double value) {
  std::string text;
  append_money(text, value);
  return text;
}
