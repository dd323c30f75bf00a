/*
 * Checks money and append_money against fixed texts and against a classic-locale std::fixed stream
 * with two decimals, which gives the same sign, digits and rounding without "$" or grouping. The
 * fixed cases cover carries that add a group, negative zero and tiny negatives, and amounts of
 * 1e13 and above that take the fixed-text path instead of whole cents.
 */
#include "core/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

// 2.675 expects "$2.67" because the nearest double lies below 2.675; 999.999 shows a rounding
// carry adding a group, and -0.001 keeps its minus sign after rounding to zero.
TEST(Money_Test, FormatsSignGroupsAndCents) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "$0.00"},
      {0.5, "$0.50"},
      {999.5, "$999.50"},
      {999.999, "$1,000.00"},
      {1000, "$1,000.00"},
      {141479.88, "$141,479.88"},
      {442500, "$442,500.00"},
      {-0.5, "$-0.50"},
      {-0.001, "$-0.00"},
      {-1000, "$-1,000.00"},
      {-58777, "$-58,777.00"},
      {2.675, "$2.67"},
      {1234567.891, "$1,234,567.89"},
      {-123456789, "$-123,456,789.00"},
      {-0.0, "$-0.00"},
      {99999.999, "$100,000.00"},
      {999999999999999.0, "$999,999,999,999,999.00"},
      {-999999999999999.0, "$-999,999,999,999,999.00"},
      {1e15, "$1,000,000,000,000,000.00"},
      {1e20, "$100,000,000,000,000,000,000.00"},
      {-7.0, "$-7.00"},
      {123456.5, "$123,456.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(money(c.value), c.text) << "value " << c.value;
}

TEST(Money_Test, AppendsAfterTheText) {
  std::string line = "total ";
  append_money(line, -1234.5);
  append_money(line, 7);
  EXPECT_EQ(line, "total $-1,234.50$7.00");
}

// Two rounds check that a result does not depend on earlier calls, with -0.0 and 0.0 still told
// apart.
TEST(Money_Test, RepeatedAmountsKeepTheirOwnTexts) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(money(-0.0), "$-0.00") << "round " << round;
    EXPECT_EQ(money(0.0), "$0.00") << "round " << round;
    EXPECT_EQ(money(1234.5), "$1,234.50") << "round " << round;
    EXPECT_EQ(money(-1234.5), "$-1,234.50") << "round " << round;
  }
}

// The digits and sign of the text, as a classic-locale fixed stream prints them.
std::string streamed_cents(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << std::fixed << std::setprecision(2) << value;
  return out.str();
}

std::string without_grouping(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != '$' && c != ',') digits += c;
  return digits;
}

// Halves of a cent and their neighbours round as the stream rounds them.
TEST(Money_Test, CentsRoundAsTheStreamRoundsThem) {
  // Values near 1e13 sit on both sides of exact_cents_limit, so both formatting paths are compared
  // with the stream at that boundary.
  const double cases[] = {0.125,  0.375,   2.675,    1.005,          0.015,       0.005,   -0.005,
                          -2.675, 1.115,   8.345,    9999999999999.995, 9999999999999.99, 1e13 - 0.005,
                          1e13,   1e13 + 0.01, 4503599627370.495, 123.456, 0.994999, 0.995, -0.995};
  for (double value : cases)
    EXPECT_EQ(without_grouping(money(value)), streamed_cents(value)) << std::setprecision(17) << value;
  std::uint64_t seed = 12345;
  for (int i = 0; i < 20000; ++i) {
    // A fixed seed gives the same 20000 values on every run: whole parts below 2^20, fractions in
    // thousandths, signs alternating.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    const double whole = static_cast<double>(seed >> 44);
    const double value = (i % 2 == 0 ? 1 : -1) * (whole + static_cast<double>((seed >> 20) % 1000) / 1000.0);
    // ASSERT stops at the first mismatch, so a wrong path reports one value rather than thousands.
    ASSERT_EQ(without_grouping(money(value)), streamed_cents(value)) << std::setprecision(17) << value;
  }
}

TEST(Money_Test, NonFiniteValuesHaveFixedTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(money(inf), "$inf");
  EXPECT_EQ(money(-inf), "$-inf");
  EXPECT_EQ(money(std::nan("")), "$nan");
  // The NaN test in append_money comes before any sign handling, so a negative NaN still gives
  // "$nan".
  EXPECT_EQ(money(-std::nan("")), "$nan");
}

}  // namespace
