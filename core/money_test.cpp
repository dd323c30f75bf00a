#include "core/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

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

TEST(Money_Test, RepeatedAmountsKeepTheirOwnTexts) {
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(money(-0.0), "$-0.00") << "round " << round;
    EXPECT_EQ(money(0.0), "$0.00") << "round " << round;
    EXPECT_EQ(money(1234.5), "$1,234.50") << "round " << round;
    EXPECT_EQ(money(-1234.5), "$-1,234.50") << "round " << round;
  }
}

TEST(Money_Test, NonFiniteValuesHaveFixedTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(money(inf), "$inf");
  EXPECT_EQ(money(-inf), "$-inf");
  EXPECT_EQ(money(std::nan("")), "$nan");
  EXPECT_EQ(money(-std::nan("")), "$nan");
}

}  // namespace
