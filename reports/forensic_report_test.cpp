#include "reports/forensic_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_commands.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/forensic_support.h"
#include "reports/report_test_support.h"

namespace {

const double nan_value = std::numeric_limits<double>::quiet_NaN();

class Forensic_Report_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    reset_stores();
  }
};

TEST_F(Forensic_Report_Test, DeltaGivesTheBandAndItsLimits) {
  struct Case {
    double delta;
    double band;
    double low;
    double high;
  };
  const Case cases[] = {
      {0, 0, 1, 1},                {-3, 0.05, 0.95, 1.05},  {5, 0.05, 0.95, 1.05},
      {12.5, 0.125, 0.875, 1.125}, {25, 0.25, 0.75, 1.25},
  };
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.035)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    Report_Commands::set_delta(c.delta);
    Forensic_Report report(true);
    EXPECT_TRUE(report.set_band(2000));
    EXPECT_EQ(report.get_error_band(), c.band);
    EXPECT_EQ(report.get_low_limit(), c.low);
    EXPECT_EQ(report.get_high_limit(), c.high);
    EXPECT_EQ(error_band_of(c.delta), c.band);
  }
  EXPECT_TRUE(std::isnan(error_band_of(nan_value)));
}

// Amounts and bands exact in binary, so that a ratio at a limit is exactly
// at it; strict comparisons keep it inside the band. The ratio tells
// whether an amount is outside the band, the amounts which side it is on.
TEST_F(Forensic_Report_Test, BandCheckAgainstTheInflatedOldAmount) {
  struct Case {
    double delta;
    double old_amount;
    double new_amount;
    double rate;
    int expected;
  };
  const Case cases[] = {
      {5, 100, 103, 0.03, 0},       {5, 100, 110, 0.03, 1},       {5, 100, 90, 0.03, -1},
      {5, 0, 50, 0.03, 1},          {5, 0, 0, 0.03, 0},           {5, 0, -50, 0.03, -1},
      {5, 100, 95, 0, 0},           {5, 100, 105, 0, 0},          {12.5, 100, 87.5, 0, 0},
      {12.5, 100, 87.25, 0, -1},    {12.5, 100, 112.5, 0, 0},     {12.5, 100, 112.75, 0, 1},
      {12.5, 400, 450, 0, 0},       {12.5, 400, 350, 0, 0},       {nan_value, 100, 200, 0, 0},
      {nan_value, 100, 10, 0, 0},   {5, 100, nan_value, 0, 0},
      // A band of 0 compares to the cent: 1.035 x 3400 is 3518.9999999999995,
      // whose ratio to 3519 is above 1 in doubles, and both show $3,519.00.
      {0, 3400, 3519, 0.035, 0},    {0, 3400, 3519.01, 0.035, 1}, {0, 3400, 3518.99, 0.035, -1},
      {0, 100, 103, 0.03, 0},       {0, 100, 103.004, 0.03, 0},   {0, 100, 103.006, 0.03, 1},
      {0, 0, 0, 0.03, 0},           {0, 0, 0.004, 0.03, 0},       {0, 0, 50, 0.03, 1},
      {0, 0, -50, 0.03, -1},        {0, -100, -103, 0.03, 0},     {0, -100, -103.5, 0.03, -1},
      {0, -100, -102.5, 0.03, 1},   {0, -100, -103.004, 0.03, 0}, {0, 100, nan_value, 0, 0},
      // Below an expected amount under zero the ratio grows: -110 is 1.1
      // times -100, yet below it.
      {5, -100, -90, 0, 1},         {5, -100, -95, 0, 0},         {5, -100, -103, 0, 0},
      {5, -100, -105, 0, 0},        {5, -100, -110, 0, -1},       {5, -100, 0, 0, 1},
      // A positive amount against a negative expected one: its ratio is
      // below zero, so it is outside any band up to 100% and above.
      {5, -2000, 1295, 0.02, 1},    {100, -100, 50, 0, 1},        {200, -100, 50, 0, 0},
      {200, -100, 150, 0, 1},
      // -0 divides into infinities of the other sign than +0 does.
      {5, -0.0, 50, 0, 1},          {5, -0.0, -50, 0, -1},        {5, -0.0, 0, 0, 0},
      {0, -0.0, 50, 0, 1},          {0, -0.0, -50, 0, -1},        {0, -0.001, 50, 0, 1},
      {0, -0.001, 0.004, 0, 0},
  };
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.035)};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.delta) + ": " + std::to_string(c.old_amount) + " to " +
                 std::to_string(c.new_amount) + " at " + std::to_string(c.rate));
    Report_Commands::set_delta(c.delta);
    Forensic_Report report(true);
    report.set_band(2000);
    EXPECT_EQ(report.band_check(c.old_amount, c.new_amount, c.rate), c.expected);
  }
}

TEST_F(Forensic_Report_Test, SetBandTakesTheRowOfTheYearOnly) {
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.03), rate_row(2001, 0.028, 0.025, 0.02),
                     rate_row(2003, 0.023, 0.03, 0.03)};
  first_inflation_year = 2000;
  Forensic_Report report(true);
  EXPECT_TRUE(report.set_band(2001));
  EXPECT_EQ(report.get_inflation_row().year, 2001);
  EXPECT_EQ(report.get_inflation_row().rda, 0.025);
  EXPECT_EQ(report.get_inflation_row().cpi, 0.028);
  // Before the table, in a gap (the row at the index is 2003's), past it.
  for (int year : {1999, 2002, 2003, 2004}) {
    SCOPED_TRACE(year);
    EXPECT_FALSE(report.set_band(year));
    EXPECT_EQ(report.get_inflation_row().year, 0);
    EXPECT_EQ(report.get_inflation_row().rda, 0.0);
  }
}

TEST_F(Forensic_Report_Test, RangeStartsAYearAfterTheFirstDataYear) {
  Report_Commands::set_first_year(2000);
  Report_Commands::set_last_year(2022);
  Report_Commands::set_begin(2000);
  Report_Commands::set_end(3000);
  Forensic_Report report(false);
  EXPECT_FALSE(report.has_years());
  EXPECT_EQ(report.first_year(), 2001);
  EXPECT_EQ(report.last_year(), 2023);
  Report_Commands::set_begin(2005);
  Report_Commands::set_end(2007);
  Forensic_Report narrow(false);
  EXPECT_EQ(narrow.first_year(), 2005);
  EXPECT_EQ(narrow.last_year(), 2007);
  EXPECT_EQ(narrow.name(), "Forensic_Report");
  EXPECT_EQ(narrow.title(), "Forensic Report");
}

TEST_F(Forensic_Report_Test, AYearWithoutAnInflationRowIsSkipped) {
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.035)};
  Forensic_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2002, out);
  EXPECT_EQ(capture.console(), "[ERROR] No inflation rate for 2001\n");
  EXPECT_EQ(capture.log(), "[ERROR] No inflation rate for 2001\n");
  EXPECT_EQ(out.str(), "");
}

// The three analyses run in order; each reports its own missing year.
TEST_F(Forensic_Report_Test, EachAnalysisReportsItsMissingYear) {
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.035)};
  add_names(audited_name_list, audited_name_map, {"500.000.00:Revenue"});
  add_audited_year(2000, {"500.000.00:Revenue"});
  Forensic_Report report(true);
  std::ostringstream out;
  Output_Capture capture;
  report.text_report(2001, out);
  EXPECT_EQ(capture.console(),
            "[ERROR] Forensic Report:  to year 2001 report does not exist.\n"
            "[ERROR] Forensic Report: from year 2000 report does not exist.\n"
            "RDA Forensic: from year 2000 report does not exist.\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(Forensic_Report_Test, NoColonSeparatedLinesButTheBandIsSet) {
  inflation_rates = {rate_row(2000, 0.034, 0.035, 0.035), rate_row(2001, 0.028, 0.025, 0.02)};
  Report_Commands::set_delta(10);
  Forensic_Report report(true);
  EXPECT_EQ(report.csv_report(2001), nullptr);
  EXPECT_EQ(report.get_error_band(), 0.1);
  EXPECT_EQ(report.get_inflation_row().year, 2001);
  EXPECT_EQ(report.row_titles(), nullptr);
  EXPECT_EQ(report.csv_header(), nullptr);
}

}  // namespace
