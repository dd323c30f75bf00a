/*
 * Compares the appenders with a classic-locale ostringstream printing the same value. The values
 * are hand-picked awkward doubles at seven precisions, twenty thousand pseudo-random amounts at
 * two decimals, NaN, and the long long extremes.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace {

std::string streamed(double value, int precision, bool fixed) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  if (fixed) text << std::fixed;
  text << std::setprecision(precision) << value;
  return text.str();
}

std::string appended(double value, int precision, bool fixed) {
  // The leading marker shows the functions append rather than replace; substr(1) removes it again.
  std::string text = "x";
  if (fixed)
    append_fixed(text, value, precision);
  else
    append_general(text, value, precision);
  return text.substr(1);
}

const double inf = std::numeric_limits<double>::infinity();

// Ties, cents that binary cannot hold, signed zeros, the extremes.
const double awkward[] = {0.0,     -0.0,    0.125,   0.375,   2.675,    1.005,   -0.005,
                          0.5,     1.5,     2.5,     -2.5,    99.995,   1e-7,    123456.5,
                          1e15,    1e16,    1e22,    1e300,   -1e308,   5e-324,  8010.3099999999995,
                          3.0,     -58777,  0.1,     1.0 / 3, 2.0 / 3,  inf,     -inf};

TEST(Number_Text_Test, FixedAndGeneralMatchTheStream) {
  for (const double value : awkward)
    for (const int precision : {0, 1, 2, 3, 6, 10, 17}) {
      // On failure the value is shown with 17 significant digits, enough to name the double
      // exactly.
      EXPECT_EQ(appended(value, precision, true), streamed(value, precision, true))
          << std::setprecision(17) << value << " fixed " << precision;
      EXPECT_EQ(appended(value, precision, false), streamed(value, precision, false))
          << std::setprecision(17) << value << " general " << precision;
    }
}

TEST(Number_Text_Test, ManyAmountsMatchTheStream) {
  // Deterministic spread of amounts with cents and fractions of cents.
  std::uint64_t state = 88172645463325252u;
  for (int i = 0; i < 20000; ++i) {
    // An xorshift with shifts 13, 7 and 17 from a fixed seed gives the same values on every run.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // state % 2000000001 spans 0 to 2000000000, so after subtracting 1e9 and dividing by 1000 the
    // amounts run from -1000000 to 1000000 in thousandths; 1000002345 gives 2.345, which exercises
    // rounding to two decimals.
    const double value = static_cast<double>(static_cast<std::int64_t>(state % 2000000001) -
                                             1000000000) / 1000.0;
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(appended(value, 2, true), streamed(value, 2, true)) << std::setprecision(17) << value;
    ASSERT_EQ(appended(value, 2, false), streamed(value, 2, false)) << std::setprecision(17) << value;
  }
}

TEST(Number_Text_Test, NanKeepsTheStreamText) {
  // NaN is held to whatever text the stream prints, not to a literal.
  EXPECT_EQ(appended(std::nan(""), 2, true), streamed(std::nan(""), 2, true));
  EXPECT_EQ(appended(std::nan(""), 6, false), streamed(std::nan(""), 6, false));
}

TEST(Number_Text_Test, IntegersAppend) {
  for (const long long value : {0LL, 7LL, -58777LL, std::numeric_limits<long long>::min(),
                                std::numeric_limits<long long>::max()}) {
    std::string text = "$";
    append_integer(text, value);
    EXPECT_EQ(text, "$" + std::to_string(value));
  }
}

}  // namespace
