#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/header_check.h"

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
  for (const char* text : {"", "abc", ",234", "-", "1e999", "-1e999", "inf", "nan"}) {
    SCOPED_TRACE(text);
    double value = 7.0;
    EXPECT_FALSE(leading_amount(text, value));
    EXPECT_EQ(value, 7.0);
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
