/*
 * Checks the field readers against tables of texts and expected results. For each number reader, a
 * failed read must leave the start value untouched.
 */
#include "core/field_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TEST(Field_Readers_Test, TrimRemovesBlanksOnly) {
  struct Case {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {" 505.000.01 ", "505.000.01"}, {"\tx ", "\tx"}, {"   ", ""}, {"", ""}, {"a  b", "a  b"},
  };
  // Only code 32 counts as a blank, so the tab in "\tx " stays.
  for (const Case& c : cases) EXPECT_EQ(trim(c.text), c.trimmed) << "\"" << c.text << "\"";
}

TEST(Field_Readers_Test, LeadingAmountTakesInThousandsSeparators) {
  struct Case {
    const char* text;
    double value;
  };
  // A comma is taken in only when exactly three digits follow. "1,23" reads 1 and "12,3456" reads
  // 12. A fraction ends the whole part, so "1.5,000" reads 1.5, and an exponent is still read
  // ("2.5e3").
  const Case cases[] = {
      {"113,004.00", 113004.0}, {"1,234,567.5", 1234567.5}, {"-1,266", -1266.0}, {" 1,266", 1266.0},
      {"141479.88", 141479.88}, {"000", 0.0},               {"1,23", 1.0},       {"12,3456", 12.0},
      {"1,234x", 1234.0},       {"1,,234", 1.0},            {"1.5,000", 1.5},    {"442500 dollars", 442500.0},
      {"2.5e3", 2500.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -1.0;
    ASSERT_TRUE(leading_amount(c.text, value));
    EXPECT_EQ(value, c.value);
  }
  // Every text here fails: ",234" has no digit before the comma, "1e-400" underflows to zero, and
  // 2.2250738585072011e-308 lies just below the least normal value.
  for (const char* text : {"", "abc", ",234", "-", "1e999", "-1e999", "inf", "nan", "1e-400", "-4e-320",
                           "2.2250738585072011e-308", "1,000e-400"}) {
    SCOPED_TRACE(text);
    double value = 7.0;
    EXPECT_FALSE(leading_amount(text, value));
    // Seven is the start value; it shows that a failed read wrote nothing.
    EXPECT_EQ(value, 7.0);
  }
}

TEST(Field_Readers_Test, LeadingDoubleOfWholeNumbersIsStrtods) {
  for (const char* text : {"0", "-0", "+0", "7", "+7", "-12", "0042", "999999999999999", "-999999999999999",
                           "1234567890123456", "99999999999999999999", "12 ", " 12", "12.5", "1e3", "0x1A"}) {
    SCOPED_TRACE(text);
    double value = 0.5;
    ASSERT_TRUE(leading_double(text, value));
    // The expected value comes from strtod itself. This includes a hexadecimal text and whole
    // numbers past 2^53, where rounding matters.
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(value, expected);
    // -0 compares equal to 0, so the sign is checked on its own.
    EXPECT_EQ(std::signbit(value), std::signbit(expected));
  }
  for (const char* text : {"", "-", "+", "--1", "x1"}) {
    SCOPED_TRACE(text);
    double value = 0.5;
    EXPECT_FALSE(leading_double(text, value));
    EXPECT_EQ(value, 0.5);
  }
}

// Decimals are read without strtod where that is exact; every form must still
// give strtod's value, sign of zero and all, and whether a number was read.
TEST(Field_Readers_Test, LeadingDoubleOfDecimalsIsStrtods) {
  for (const char* text :
       {"0.1", "-0.0", "+0.50", "5.", ".5", "-.5", "+.5", "141479.88", "1934.93", "0.000000000000001",
        "123456789012345", "12345678901234.5", "1234567890123456", "1234567890.123456", "0.30000000000000004",
        "9007199254740993", "1.2.3", "12.5x", " 1.5", "1.5 ", "1.5e2", "1.5E-2", "0x1.8p1", "inf", "-Infinity",
        "nan", "-nan", "1e-400", "4e-320", "00000000000000000000001.5", "18446744073709551617",
        "123456789012345678901.5", ".", "-.", "+", "..5", "5..", "-+5", "1,5"}) {
    SCOPED_TRACE(text);
    char* end = nullptr;
    const double expected = std::strtod(text, &end);
    double value = 0.25;
    // The reader must succeed exactly when strtod consumed at least one character.
    EXPECT_EQ(leading_double(text, value), end != text);
    if (end == text) {
      EXPECT_EQ(value, 0.25);
    } else if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(value));
      EXPECT_EQ(std::signbit(value), std::signbit(expected));
    } else {
      EXPECT_EQ(value, expected);
      EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
  }
}

// A range error of strtod fails the conversion: overflow, and underflow to
// zero or to a subnormal value. An exact zero and the least normal value do not.
TEST(Field_Readers_Test, LeadingNumberFailsOnRangeErrors) {
  const struct {
    const char* text;
    double value;
  } numbers[] = {{"0e-400", 0.0},           {"2.2250738585072014e-308", 2.2250738585072014e-308},
                 {"1.7e308", 1.7e308},      {" 12.5x", 12.5},
                 {"-3", -3.0},              {"1e-300", 1e-300}};
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.text);
    double value = 0.5;
    ASSERT_TRUE(leading_number(n.text, value));
    EXPECT_EQ(value, n.value);
  }
  // Each of these is an overflow, an underflow to zero or to a subnormal value, a non-finite
  // value, or a text with no number.
  for (const char* text : {"1e-400", "-1e-400", "1e-310", "4.9e-324", "2.2250738585072011e-308", "1e309", "-1e999",
                           "inf", "nan", "", "x"}) {
    SCOPED_TRACE(text);
    double value = 0.5;
    EXPECT_FALSE(leading_number(text, value));
    EXPECT_EQ(value, 0.5);
  }
}

// The views of a field give what the copying forms give.
TEST(Field_Readers_Test, TrimmedAndBlankAgreeWithTrim) {
  for (const char* text : {" 505.000.01 ", "\tx ", "   ", "", "a  b", "x"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    EXPECT_EQ(std::string(trimmed(text)), trim(text));
    // A text counts as all blanks exactly when trimming empties it.
    EXPECT_EQ(is_all_blanks(text), trim(text).empty());
  }
}

}  // namespace
