#include "core/header_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

std::vector<std::string> tokens_of(const std::string& line) {
  std::vector<std::string> tokens = {line};
  Line_Reader(':').split(line, tokens);
  return tokens;
}

TEST(Header_Check_Test, ReadsYearAndRateAndReportsFaults) {
  struct Case {
    const char* line;
    bool ok;
    int year;     // expected out-parameters; start values are 0 and 0.0
    double rate;
    const char* errors;
  } cases[] = {
      {"AUDITED:1999:3.5::", true, 1999, 3.5, ""},
      {"AUDITED:2022:0::", true, 2022, 0, ""},
      {"RDA:2000:3.5:::::", true, 2000, 3.5, ""},
      {"UNAUDITED:2000:3.5", true, 2000, 3.5, ""},
      {"AUDITED:1850:-10", true, 1850, -10, ""},
      {"AUDITED:2001:15", true, 2001, 15, ""},
      {"AUDITED:2001:abc", true, 2001, 0, ""},
      {"AUDITED:2001x:2.5x", true, 2001, 2.5, ""},
      // The rate is read as atof reads it, range errors and all.
      {"AUDITED:2001:1e-400", true, 2001, 0, ""},
      {"AUDITED:2001:1e999", false, 2001, HUGE_VAL,
       "[ERROR] Header inflation not between -10.0% to 15.0% for AUDITED:2001:1e999\n"},
      {"AUDITED:2001", false, 0, 0, "[ERROR] Header missing fields for AUDITED:2001\n"},
      {"AUDITED::3.5", false, 0, 3.5, "[ERROR] Year missing from Header for AUDITED::3.5\n"},
      {"AUDITED:2001:", false, 2001, 0, "[ERROR] Header missing information for AUDITED:2001:\n"},
      {"AUDITED::", false, 0, 0,
       "[ERROR] Year missing from Header for AUDITED::\n[ERROR] Header missing information for AUDITED::\n"},
      {"AUDITED:2001:20", false, 2001, 20,
       "[ERROR] Header inflation not between -10.0% to 15.0% for AUDITED:2001:20\n"},
      {"AUDITED:2001:-10.5", false, 2001, -10.5,
       "[ERROR] Header inflation not between -10.0% to 15.0% for AUDITED:2001:-10.5\n"},
      // A year that cannot be read is reported as missing and stays 0.
      {"AUDITED:abc:3", false, 0, 3, "[ERROR] Year missing from Header for AUDITED:abc:3\n"},
      {"AUDITED:99999999999:3", false, 0, 3, "[ERROR] Year missing from Header for AUDITED:99999999999:3\n"},
  };
  for (const Case& c : cases) {
    Output_Capture capture;
    int year = 0;
    double rate = 0.0;
    EXPECT_EQ(parse_header(tokens_of(c.line), year, rate), c.ok) << c.line;
    EXPECT_EQ(year, c.year) << c.line;
    EXPECT_DOUBLE_EQ(rate, c.rate) << c.line;
    EXPECT_EQ(capture.console(), c.errors) << c.line;
    EXPECT_EQ(capture.log(), c.errors) << c.line;
  }
}

TEST(Header_Check_Test, TracesAnAcceptedHeaderWhenDebugging) {
  Output_Capture capture;
  int year = 0;
  double rate = 0.0;
  debug = true;
  parse_header(tokens_of("AUDITED:1999:3.5::"), year, rate);
  parse_header(tokens_of("AUDITED::3.5::"), year, rate);
  debug = false;
  EXPECT_EQ(capture.console(), "   AUDITED:1999:3.5::\n[ERROR] Year missing from Header for AUDITED::3.5::\n");
}

TEST(Header_Check_Test, BlankKeyFields) {
  struct Case {
    const char* line;
    bool skipped;
  } cases[] = {
      {"", true},
      {":x:y", true},
      {"840.001.08::Tennis Court Maintenance:500", true},
      {"840.001.08:", true},
      {"840.001.08", false},
      {"840.001.08:Tennis", false},
      {"840.001.08: :", false},
  };
  for (const Case& c : cases) EXPECT_EQ(blank_key_fields(tokens_of(c.line)), c.skipped) << c.line;
}

TEST(Header_Check_Test, TrimRemovesBlanksOnly) {
  struct Case {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {" 505.000.01 ", "505.000.01"}, {"\tx ", "\tx"}, {"   ", ""}, {"", ""}, {"a  b", "a  b"},
  };
  for (const Case& c : cases) EXPECT_EQ(trim(c.text), c.trimmed) << "\"" << c.text << "\"";
}

TEST(Header_Check_Test, LeadingAmountTakesInThousandsSeparators) {
  struct Case {
    const char* text;
    double value;
  };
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
  for (const char* text : {"", "abc", ",234", "-", "1e999", "-1e999", "inf", "nan", "1e-400", "-4e-320",
                           "2.2250738585072011e-308", "1,000e-400"}) {
    SCOPED_TRACE(text);
    double value = 7.0;
    EXPECT_FALSE(leading_amount(text, value));
    EXPECT_EQ(value, 7.0);
  }
}

TEST(Header_Check_Test, LeadingDoubleOfWholeNumbersIsStrtods) {
  for (const char* text : {"0", "-0", "+0", "7", "+7", "-12", "0042", "999999999999999", "-999999999999999",
                           "1234567890123456", "99999999999999999999", "12 ", " 12", "12.5", "1e3", "0x1A"}) {
    SCOPED_TRACE(text);
    double value = 0.5;
    ASSERT_TRUE(leading_double(text, value));
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(value, expected);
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
TEST(Header_Check_Test, LeadingDoubleOfDecimalsIsStrtods) {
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
TEST(Header_Check_Test, LeadingNumberFailsOnRangeErrors) {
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
  for (const char* text : {"1e-400", "-1e-400", "1e-310", "4.9e-324", "2.2250738585072011e-308", "1e309", "-1e999",
                           "inf", "nan", "", "x"}) {
    SCOPED_TRACE(text);
    double value = 0.5;
    EXPECT_FALSE(leading_number(text, value));
    EXPECT_EQ(value, 0.5);
  }
}

// The views of a field give what the copying forms give.
TEST(Header_Check_Test, TrimmedAndBlankAgreeWithTrim) {
  for (const char* text : {" 505.000.01 ", "\tx ", "   ", "", "a  b", "x"}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    EXPECT_EQ(std::string(trimmed(text)), trim(text));
    EXPECT_EQ(is_blank(text), trim(text).empty());
  }
}

TEST(Header_Check_Test, RepeatedIdsOncePerRepeat) {
  EXPECT_EQ(repeated_ids({5, 3, 5, 1, 5, 3}), (std::vector<std::int64_t>{3, 5, 5}));
  EXPECT_TRUE(repeated_ids({}).empty());
  EXPECT_TRUE(repeated_ids({2, 1}).empty());
}

TEST(Header_Check_Test, TraceHeadAlignsLineNumber) {
  EXPECT_EQ(trace_head("PROCESS[", 2, 6), "PROCESS[  2, 6] ");
  EXPECT_EQ(trace_head("INFLATION[", 1234, 5), "INFLATION[1234, 5] ");
}

}  // namespace
