/*
 * Feeds small inflation tables through the whole input path and checks the console text and the
 * shared store, `inflation_rates` and `first_inflation_year`. Rows read year:cpi:rda:unaudited,
 * with rates in percent stored as fractions and sorted by year. Row errors appear while reading,
 * then a count line, then the missing-year lines found after sorting. Rows failing a range check
 * are kept, while rows with too few fields, an empty year or an empty cpi are not stored.
 */
#include "core/inflation.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

// The rows of a table whose first row is 2000.
Document table_with(std::initializer_list<const char*> rows) {
  // Starting at 2000 lets a case's row follow it, leave a gap or repeat it; a stored row makes the
  // size 2, a dropped one leaves 1.
  Document table = document_of({"Inflation_Rate.csv", "Inflation:0", "2000:3.4:3.5:3.5"});
  for (const char* row : rows) table.emplace_back(row);
  return table;
}

}  // namespace

TEST(Inflation_Test, ReadsTableIntoSortedFractions) {
  // The rows of 2009-2010 and 2021-2023 are out of order, and "2.5.0" reads as 2.5, yet nothing is
  // reported: sorting restores the order, and only the leading number of a field counts.
  const std::string console = console_of_feed({document_of(
      {"Inflation_Rate.csv", "Inflation:0", "2000:3.4:3.5:3.5", "2001:2.8:3.5:3.5", "2002:1.6:3.5:3.5",
       "2003:2.3:3.0:3.0", "2004:2.7:3.0:3.0", "2005:3.4:3.0:3.0", "2006:3.2:3.0:3.0", "2007:2.8:3.5:3.5",
       "2008:3.8:3.5:3.0", "2010:1.6:3.0:3.0", "2009:-0.4:3.5:3.5", "2011:3.2:2.0:2.0", "2012:2.1:3.0:3.0",
       "2013:1.5:2.7:2.7", "2014:1.6:2.0:2.0", "2015:0.1:2.0:2.0", "2016:1.3:2.0:2.0", "2017:2.1:2.0:2.0",
       "2018:2.4:2.0:2.0", "2019:1.8:2.4:2.4", "2020:1.2:3.0:3.0", "2023:0.0:2.5:3.0", "2021:4.7:2.5:2.5",
       "2022:8:2.5:2.5.0"})});
  EXPECT_EQ(console, "");
  ASSERT_EQ(inflation_rates.size(), 24u);
  EXPECT_EQ(first_inflation_year, 2000);
  for (std::size_t i = 0; i < inflation_rates.size(); ++i) EXPECT_EQ(inflation_rates[i].year, 2000 + int(i));
  const Inflation_Rate& y2009 = inflation_rates[2009 - 2000];
  // An exact comparison: the stored fraction must equal the percent divided by 100 bit for bit.
  EXPECT_EQ(y2009.cpi, -0.4 / 100);
  EXPECT_EQ(y2009.rda, 3.5 / 100);
  const Inflation_Rate& y2022 = inflation_rates[2022 - 2000];
  EXPECT_EQ(y2022.cpi, 0.08);
  EXPECT_EQ(y2022.rda, 0.025);
  EXPECT_EQ(y2022.unaudited, 0.025);
  EXPECT_EQ(inflation_rates[2023 - 2000].cpi, 0.0);
}

TEST(Inflation_Test, ChecksEachRow) {
  struct Case {
    const char* row;
    const char* console;
    std::size_t rows;
  };
  // The bounds -2.0 and 15.0 are inclusive, 999900 is a format error rather than a range error,
  // and a repeated 2000 is reported as a gap between equal years.
  const Case cases[] = {
      {"2001:-2.0:15.0:3", "", 2},
      {":1:1:1", "", 1},
      {"2001::1:1", "", 1},
      {"2001:15.1:3.5:3.5",
       "[ERROR] Inflation rate not between -2.0% to 15.0% for cpi 15.1\n"
       "[ERROR] Error found in file - error count 1\n",
       2},
      {"2001:1:-2.1:x",
       "[ERROR] Inflation rate not between -2.0% to 15.0% for rda -2.1\n"
       "[ERROR] Inflation rate not between -2.0% to 15.0% for unaudited x\n"
       "[ERROR] Error found in file - error count 2\n",
       2},
      // A rate that underflows is no rate, not a rate of 0.
      {"2001:1e-400:3.5:4e-320",
       "[ERROR] Inflation rate not between -2.0% to 15.0% for cpi 1e-400\n"
       "[ERROR] Inflation rate not between -2.0% to 15.0% for unaudited 4e-320\n"
       "[ERROR] Error found in file - error count 2\n",
       2},
      {"2001:999900:1:1",
       "[ERROR] Input format wrong for cpi 999900\n"
       "[ERROR] Error found in file - error count 1\n",
       2},
      {"2001:3.5:3.5",
       "[ERROR] Unable to process current line for 2001:3.5:3.5\n"
       "[ERROR] Error found in file - error count 1\n",
       1},
      {"abc:1:1:1",
       "[ERROR] Year not between 1980 & 3000 for abc:1:1:1\n"
       "[ERROR] Error found in file - error count 1\n",
       2},
      {"0:1:1:1",
       "[ERROR] Input format wrong for year 0:1:1:1\n"
       "[ERROR] Error found in file - error count 1\n"
       "[ERROR] Missing a year 0 and 2000\n",
       2},
      {"1979:1:1:1",
       "[ERROR] Year not between 1980 & 3000 for 1979:1:1:1\n"
       "[ERROR] Error found in file - error count 1\n"
       "[ERROR] Missing a year 1979 and 2000\n",
       2},
      {"2002:1:1:1", "[ERROR] Missing a year 2000 and 2002\n", 2},
      {"2000:1:1:1", "[ERROR] Missing a year 2000 and 2000\n", 2},
      {"2147483647:1:1:1",
       "[ERROR] Year not between 1980 & 3000 for 2147483647:1:1:1\n"
       "[ERROR] Error found in file - error count 1\n"
       "[ERROR] Missing a year 2000 and 2147483647\n",
       2},
  };
  // Each case is a feed of its own; sizes of 1 or 2 show that the store holds only the latest
  // table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(console_of_feed({table_with({c.row})}), c.console);
    EXPECT_EQ(inflation_rates.size(), c.rows);
  }
}

TEST(Inflation_Test, CountsErrorsBeforeMissingYears) {
  // The range errors and their count come before any missing-year line, and the check goes past
  // the first gap to report 2004 to 2006; rows with bad rates still count as present years.
  const std::string console =
      console_of_feed({table_with({"2001:15.1:1:1", "2003:1:1:20", "2004:1:1:1", "2006:1:1:1"})});
  EXPECT_EQ(console,
            "[ERROR] Inflation rate not between -2.0% to 15.0% for cpi 15.1\n"
            "[ERROR] Inflation rate not between -2.0% to 15.0% for unaudited 20\n"
            "[ERROR] Error found in file - error count 2\n"
            "[ERROR] Missing a year 2001 and 2003\n"
            "[ERROR] Missing a year 2004 and 2006\n");
}

TEST(Inflation_Test, YearThatIsNoNumberEndsSequenceCheck) {
  const std::string console = console_of_feed({table_with({"abc:1:1:1", "2003:1:1:1", "xyz:1:1:1"})});
  EXPECT_EQ(console,
            "[ERROR] Year not between 1980 & 3000 for abc:1:1:1\n"
            "[ERROR] Year not between 1980 & 3000 for xyz:1:1:1\n"
            "[ERROR] Error found in file - error count 2\n"
            "[ERROR] Missing a year 2000 and 2003\n");
  // Both unreadable years are stored as 9999 and sort last, yet no gap from 2003 and no repeat of
  // 9999 is reported.
  ASSERT_EQ(inflation_rates.size(), 4u);
  EXPECT_EQ(inflation_rates.back().year, 9999);
}

TEST(Inflation_Test, EmptyTableKeepsFirstYear) {
  // An empty table stores nothing and leaves the first year at 2000; a single row then sets it to
  // 2005 with no gap to report.
  EXPECT_EQ(console_of_feed({document_of({"Inflation_Rate.csv", "Inflation:0"})}), "");
  EXPECT_TRUE(inflation_rates.empty());
  EXPECT_EQ(first_inflation_year, 2000);
  console_of_feed({document_of({"Inflation_Rate.csv", "Inflation:0", "2005:1:1:1"})});
  EXPECT_EQ(first_inflation_year, 2005);
}

TEST(Inflation_Rate_Test, ConvertsEachField) {
  struct Case {
    const char* fields[4];
    int year;
    double cpi, rda, unaudited;
  };
  // Leading spaces are skipped and trailing text ignored. An unreadable or overflowing year
  // becomes 9999. An empty, unreadable, overflowing or underflowing rate becomes -99 unscaled, but
  // an exact zero such as 0e-400 stays 0.
  const Case cases[] = {
      {{"2022", "8", "2.5", "2.5.0"}, 2022, 0.08, 0.025, 0.025},
      {{" 2009x", "-0.4", "3.5abc", " 3.5"}, 2009, -0.004, 0.035, 0.035},
      {{"x", "", "y", "1e999"}, 9999, -99, -99, -99},
      {{"2001", "1e-400", "-1e-310", "0e-400"}, 2001, -99, -99, 0},
      {{"99999999999", "0", "0", "0"}, 9999, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields[0]);
    const Inflation_Rate rate(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    EXPECT_EQ(rate.year, c.year);
    EXPECT_DOUBLE_EQ(rate.cpi, c.cpi);
    EXPECT_DOUBLE_EQ(rate.rda, c.rda);
    EXPECT_DOUBLE_EQ(rate.unaudited, c.unaudited);
  }
  const Inflation_Rate zero;
  EXPECT_EQ(zero.year, 0);
  EXPECT_EQ(zero.cpi, 0.0);
  EXPECT_EQ(zero.unaudited, 0.0);
}

TEST(Inflation_Test, PrintsRates) {
  console_of_feed({table_with({"2001:-0.4:2.5:12"})});
  Output_Capture capture;
  // print_rates reads the shared store, so a fresh Inflation prints the rows of the last feed.
  Inflation().print_rates();
  EXPECT_EQ(capture.console(),
            "2000 CPI  0.034 RDA  0.035 Unaudited  0.035\n"
            "2001 CPI -0.004 RDA  0.025 Unaudited   0.12\n");
}

TEST(Inflation_Test, TracesWhenDebugIsOn) {
  const std::string console = console_of_traced_feed({table_with({})});
  // has_line only needs this line somewhere in the traced output.
  EXPECT_TRUE(has_line(console, "INFLATION[  2, 5]  2000:3.4:3.5:3.5")) << console;
}
