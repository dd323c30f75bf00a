/*
 * Table tests of the header checks, the skip rule, doubled colons, repeated ids and the trace
 * head. `tokens_of` rebuilds the reader's token layout so that each helper can be fed a plain
 * line. `Output_Capture` collects what is logged, so the expected error texts can be compared for
 * both console and log.
 */
#include "core/header_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

std::vector<std::string> tokens_of(const std::string& line) {
  // As in the reader, token 0 is the whole line and the colon-split fields follow it.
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
  // A new capture for each case keeps one case's errors out of the next. In "AUDITED::" both the
  // year and the rate are reported.
  for (const Case& c : cases) {
    Output_Capture capture;
    int year = 0;
    double rate = 0.0;
    // Out-parameters are compared even on failure. An unreadable year stays 0, while a rejected
    // rate such as 20 or HUGE_VAL is still written.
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
  // `debug` is global, so it is set back below to keep later tests quiet.
  debug = true;
  parse_header(tokens_of("AUDITED:1999:3.5::"), year, rate);
  parse_header(tokens_of("AUDITED::3.5::"), year, rate);
  debug = false;
  // Only the accepted header is echoed; the faulty one produces just its error.
  EXPECT_EQ(capture.console(), "   AUDITED:1999:3.5::\n[ERROR] Year missing from Header for AUDITED::3.5::\n");
}

TEST(Header_Check_Test, BlankKeyFields) {
  struct Case {
    const char* line;
    bool skipped;
  } cases[] = {
      {"", true},
      {":x:y", true},
      {"840.001.08::Tennis Court Maintenance", true},
      {"840.001.08:", true},
      {"840.001.08", false},
      {"840.001.08:Tennis", false},
      {"840.001.08: :", false},
  };
  // "840.001.08" is kept because field 2 is absent rather than empty. "840.001.08: :" is kept
  // because a blank is not empty.
  for (const Case& c : cases) EXPECT_EQ(blank_key_fields(tokens_of(c.line)), c.skipped) << c.line;
}

// One field more than a line of its kind, the second empty and the third
// not: the doubled colon of "840.001.08::Tennis Court Maintenance:500".
TEST(Header_Check_Test, DoubledColon) {
  // The token count must be exactly `fields` + 2. That is why "505.000.01::M:1::1" counts as
  // doubled for 5 fields but not for 3.
  struct Case {
    const char* line;
    std::size_t fields;
    bool doubled;
  } cases[] = {
      {"840.001.08::Tennis Court Maintenance:500", 3, true},
      {"500.000.00::INCOME:", 3, true},
      {"505.000.01::M:1::1", 5, true},
      {"10.000.01::Parking:Seal:5:20:1:1:1", 8, true},
      {"840.001.08::Tennis Court Maintenance", 3, false},
      {"840.001.08::Tennis Court Maintenance:500:", 3, false},
      {"840.001.08:::500", 3, false},
      {":x:y:z", 3, false},
      {"::Tennis Court Maintenance:500", 3, false},  // no number before the doubled colon
      {"840.001.08:Tennis:Court:500", 3, false},
      {"505.000.01::M:1::1", 3, false},
  };
  for (const Case& c : cases) EXPECT_EQ(doubled_colon(tokens_of(c.line), c.fields), c.doubled) << c.line;
}

TEST(Header_Check_Test, RepeatedIdsOncePerRepeat) {
  // 5 appears three times and so is listed twice; 3 appears twice and is listed once.
  EXPECT_EQ(repeated_ids({5, 3, 5, 1, 5, 3}), (std::vector<std::int64_t>{3, 5, 5}));
  EXPECT_TRUE(repeated_ids({}).empty());
  EXPECT_TRUE(repeated_ids({2, 1}).empty());
}

TEST(Header_Check_Test, TraceHeadAlignsLineNumber) {
  // 2 is padded to three columns; 1234 needs four and simply runs wider.
  EXPECT_EQ(trace_head("PROCESS[", 2, 6), "PROCESS[  2, 6] ");
  EXPECT_EQ(trace_head("INFLATION[", 1234, 5), "INFLATION[1234, 5] ");
}

}  // namespace
