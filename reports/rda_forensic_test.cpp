#include "reports/rda_forensic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_commands.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/forensic_report.h"
#include "reports/forensic_support.h"
#include "reports/report_test_support.h"

namespace {

void add_fixture_names() {
  add_names(rda_name_list, rda_name_map,
            {"010.000.00:Parking Lot", "010.000.01:Asphalt", "010.000.02:Striping", "010.000.03:Curbs",
             "020.000.00:Pool", "020.001.00:Main Pool", "020.001.01:Heater", "020.001.02:Pump"});
}

void add_rate_row() { inflation_rates = {rate_row(2000, 0.021, 0.03, 0.09)}; }

// The issue texts of a comparison text: its lines that are not asset rows.
std::vector<std::string> texts_of(const std::string& comparison) {
  std::vector<std::string> texts;
  for (const std::string& line : lines_of(comparison))
    if (!line.empty() && (line[0] < '0' || line[0] > '9')) texts.push_back(line);
  return texts;
}

class RDA_Forensic_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    reset_stores();
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    add_rate_row();
    add_fixture_names();
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    Report_Commands::reset_settings();
    reset_stores();
  }

  // The text report of 2000 to 2001 over the fixture years; `comparison`
  // is the part between the column titles and the summary.
  void run() {
    settings.reset(new Forensic_Report(true));
    settings->set_band(2000);
    report.reset(new RDA_Forensic_Report(*settings));
    std::ostringstream out;
    report->text_report(2000, out);
    text = out.str();
    const std::size_t start = text.find(rda_forensic_column_titles) + rda_forensic_column_titles.size() + 1;
    comparison = text.substr(start, text.find('\f') - start);
  }

  // run() over fresh stores whose one item, the asphalt, has these fields
  // (remaining life, useful life, cost, fully funded, assigned) in 2000 and 2001.
  void run_asphalt(const char* earlier_fields, const char* later_fields) {
    reset_stores();
    add_rate_row();
    add_fixture_names();
    const std::string earlier = std::string("010.000.01:Parking Lot:Asphalt:") + earlier_fields;
    const std::string later = std::string("010.000.01:Parking Lot:Asphalt:") + later_fields;
    add_rda_year(2000, {"010.000.00:Parking Lot", earlier.c_str()});
    add_rda_year(2001, {"010.000.00:Parking Lot", later.c_str()});
    run();
  }

  std::unique_ptr<Forensic_Report> settings;
  std::unique_ptr<RDA_Forensic_Report> report;
  std::string text;
  std::string comparison;
};

// The asphalt line of two studies (remaining life, useful life, cost, fully
// funded, assigned), the texts the comparison raises in order and the
// unfunded liability it adds.
struct Asphalt_Case {
  const char* earlier;
  const char* later;
  std::vector<std::string> texts;
  double unfunded;
};

// One matched asset per case at rate 3% and band 5%.
TEST_F(RDA_Forensic_Test, EachRuleOfAMatchedAsset) {
  const Asphalt_Case cases[] = {
      {"5:95:1000:500:500", "4:95:1000:500:500", {}, 0},
      {"5:10:0:0:0", "4:10:1030:618:618", {"Asset changed to funded "}, 0},
      {"5:10:1000:500:500", "4:10:0:0:0", {"Assets changed to unfunded "}, 0},
      {"5:10:1000:500:500", "4:10:1030:618:618", {}, 0},
      {"5:10:1000:500:500", "5:10:1030:515:515", {"Remaining life not changed "}, 0},
      {"5:10:1000:500:500", "3:10:1030:721:721", {"Remaining life decreased too much "}, 0},
      {"5:10:1000:500:500", "4.5:10:1030:566.5:566.5", {}, 0},
      // Completed maintenance owes what the expected funding F = 1 / 10 x
      // 1030 lacks, with no other issue line: all of it with nothing
      // assigned, the rest of it below the band, nothing otherwise.
      {"2:10:1000:800:800", "9:10:1030:103:103", {"Maintenance completed "}, 0},
      {"2:10:1000:800:800", "9:10:1030:103:0", {"Maintenance completed "}, 103},
      {"2:10:1000:800:800", "9:10:1030:103:50", {"Maintenance completed "}, 53},
      {"2:10:1000:800:800", "9:10:1030:103:100", {"Maintenance completed "}, 0},
      {"2:10:1000:800:800", "9:10:1030:103:200", {"Maintenance completed "}, 0},
      // F comes from last year's cost grown by inflation, whatever this
      // year's cost is.
      {"2:10:1000:800:800", "9:10:1100:110:0", {"Maintenance completed "}, 103},
      {"2:10:1000:800:800", "5:10:1030:515:515", {"Remaining life increased "}, 0},
      {"0:10:1000:1000:1000", "0:10:1000:1000:1000", {"Maintenance deferred ", "Cost not changed "}, 0},
      {"0:10:1000:1000:1000", "3:10:1030:721:721", {"Maintenance deferred ", "Remaining life increased "}, 0},
      {"0:10:1000:1000:1000", "9:10:1030:103:103", {"Maintenance completed "}, 0},
      {"0:10:1000:1000:1000", "9:10:1030:103:0", {"Maintenance completed "}, 103},
      // Just replaced: no part of the useful life has passed, so F is 0.
      {"0:10:1000:1000:1000", "10:10:1030:0:0", {"Maintenance completed "}, 0},
      // A useful life of 0 counts as 1: F = -1 x 1030 owes nothing.
      {"0:0:1000:1000:1000", "1:0:1030:0:0", {"Maintenance completed "}, 0},
      {"0:10:1000:1000:1000", "0:12:1030:1030:1030", {"Maintenance deferred "}, 0},
      {"5:10:1000:500:500", "4:12:1030:686.67:686.67", {"Useful life increased "}, 0},
      {"5:10:1000:500:500", "4:8:1030:515:515", {"Useful life decreased "}, 0},
      {"5:10:1000:500:500", "4:10:1000:600:600", {"Cost not changed "}, 0},
      {"5:10:1000:500:500", "4:10:0:618:618", {"Missing asset cost "}, 0},
      {"5:10:1000:500:500", "4:10:1100:618:618", {"Cost value too high  " "should be         " "  $1,030.00"}, 0},
      {"5:10:1000:500:500", "4:10:900:618:618", {"Cost value too low    " "should be         " "  $1,030.00"}, 0},
      {"5:10:1000:500:500", "4:10:1030:700:618", {"Fully funded value too high " "should be  " "    $618.00"}, 0},
      {"5:10:1000:500:500", "4:10:1030:500:618", {"Fully funded value too low " "should be    " "    $618.00"}, 0},
      {"5:10:1000:500:500", "4:10:1030:0:618", {}, 0},
      {"5:10:1000:500:500", "4:10:1030:618:0", {"No assigned value "}, 618},
      {"5:10:1000:500:500", "4:10:1030:618:500", {"Assigned value too low " "should be        " "    $618.00"}, 118},
      {"5:10:1000:500:500", "4:10:1030:618:700", {"Assigned value too high " "should be      " "    $618.00"}, 0},
      // E = 1.03 x 106.5 is 109.69500...01, which 106.5 + 0.03 x 106.5
      // would round down to $109.69.
      {"5:10:106.5:50:50", "4:10:90:65.82:65.82", {"Cost value too low    " "should be         " "    $109.70"}, 0},
      // F = 11 / 12 x 105.06 is 96.30499..., which multiplying before
      // dividing would round up to $96.31.
      {"2:12:102:90:90",
       "1:12:105.06:50:50",
       {"Fully funded value too low " "should be    " "     $96.30",
        "Assigned value too low " "should be        " "     $96.30"},
       46.305},
      // A remaining life above the useful life makes the expected funded
      // value negative; it is still compared, in the stated order, each
      // value on its side of it, and with nothing assigned it owes nothing.
      {"12:10:1000:500:500",
       "11:10:1030:500:500",
       {"Fully funded value too high " "should be  " "   $-103.00",
        "Assigned value too high " "should be      " "   $-103.00"},
       0},
      {"12:10:1000:500:500",
       "11:10:1030:500:0",
       {"Fully funded value too high " "should be  " "   $-103.00", "No assigned value "},
       0},
      {"12:10:1000:500:500", "11:10:1030:-100:-100", {}, 0},
      {"12:10:1000:500:500",
       "11:10:1030:-50:-50",
       {"Fully funded value too high " "should be  " "   $-103.00",
        "Assigned value too high " "should be      " "   $-103.00"},
       0},
      // Below the negative expectation is too low, and owes the rest of it.
      {"12:10:1000:500:500",
       "11:10:1030:-200:-200",
       {"Fully funded value too low " "should be    " "   $-103.00",
        "Assigned value too low " "should be        " "   $-103.00"},
       97},
      // No cost last year: every ratio is infinite, and of the other sign
      // for a cost of -0; the values are above the expected ones either way.
      {"5:10:0:500:500",
       "4:10:100:50:50",
       {"Cost value too high  " "should be         " "      $0.00",
        "Fully funded value too high " "should be  " "      $0.00",
        "Assigned value too high " "should be      " "      $0.00"},
       0},
      {"5:10:-0:500:500",
       "4:10:100:50:50",
       {"Cost value too high  " "should be         " "     $-0.00",
        "Fully funded value too high " "should be  " "     $-0.00",
        "Assigned value too high " "should be      " "     $-0.00"},
       0},
  };
  for (const Asphalt_Case& c : cases) {
    SCOPED_TRACE(std::string(c.earlier) + " to " + c.later);
    run_asphalt(c.earlier, c.later);
    EXPECT_EQ(texts_of(comparison), c.texts);
    EXPECT_EQ(report->issue_count(0), 1);
    EXPECT_NEAR(report->unfunded(), c.unfunded, 1e-9);
    for (const std::string& text : c.texts) {
      const auto code = std::find_if(rda_forensic_rows.begin(), rda_forensic_rows.end(), [&](const std::string& row) {
        return text.compare(0, row.size(), row) == 0 && row.size() > 2;
      });
      ASSERT_NE(code, rda_forensic_rows.end());
      EXPECT_GE(report->issue_count(static_cast<int>(code - rda_forensic_rows.begin())), 1) << text;
    }
  }
}

// With a band of 0 each value must match its expected value as both are
// shown, to the cent: at 3% the cost 700 gives E = 721 and F = 6 / 10 x 721
// = 432.59999999999997, which a ratio in doubles would find below 432.60.
TEST_F(RDA_Forensic_Test, ABandOfZeroMatchesToTheCent) {
  const Asphalt_Case cases[] = {
      {"5:10:700:350:350", "4:10:721:432.6:432.6", {}, 0},
      {"5:10:700:350:350", "4:10:721.01:432.6:432.6", {"Cost value too high  " "should be         " "    $721.00"}, 0},
      {"5:10:700:350:350",
       "4:10:720.99:432.61:432.61",
       {"Cost value too low    " "should be         " "    $721.00",
        "Fully funded value too high " "should be  " "    $432.60",
        "Assigned value too high " "should be      " "    $432.60"},
       0},
      {"5:10:700:350:350",
       "4:10:721:432.59:432.59",
       {"Fully funded value too low " "should be    " "    $432.60",
        "Assigned value too low " "should be        " "    $432.60"},
       0.01},
      {"5:10:700:350:350", "4:10:721:432.6:0", {"No assigned value "}, 432.6},
      // Completed maintenance, F = 1 / 10 x 721.
      {"2:10:700:560:560", "9:10:721:72.1:72.1", {"Maintenance completed "}, 0},
      {"2:10:700:560:560", "9:10:721:72.1:72.09", {"Maintenance completed "}, 0.01},
      // A remaining life past the useful life: F = -1 / 10 x 721, each
      // value on its side of it to the cent.
      {"12:10:700:350:350", "11:10:721:-72.1:-72.1", {}, 0},
      {"12:10:700:350:350",
       "11:10:721:-72.11:-72.09",
       {"Fully funded value too low " "should be    " "    $-72.10",
        "Assigned value too high " "should be      " "    $-72.10"},
       0},
      {"12:10:700:350:350",
       "11:10:721:-72.09:-72.11",
       {"Fully funded value too high " "should be  " "    $-72.10",
        "Assigned value too low " "should be        " "    $-72.10"},
       0.01},
      {"12:10:700:350:350",
       "11:10:721:72.1:72.1",
       {"Fully funded value too high " "should be  " "    $-72.10",
        "Assigned value too high " "should be      " "    $-72.10"},
       0},
  };
  Report_Commands::set_delta(0);
  for (const Asphalt_Case& c : cases) {
    SCOPED_TRACE(std::string(c.earlier) + " to " + c.later);
    run_asphalt(c.earlier, c.later);
    EXPECT_EQ(texts_of(comparison), c.texts);
    EXPECT_NEAR(report->unfunded(), c.unfunded, 1e-9);
    EXPECT_NE(text.find("\n     Error band +/- 0%\n"), std::string::npos);
  }
}

// Two assets whose remaining life exceeds their useful life (one with an
// assigned value above the expectation, one without) beside one that lacks
// 618.00: the liability is that shortfall alone, while the negative
// expectation of -103.00 stays in the texts and the calculated totals.
TEST_F(RDA_Forensic_Test, NegativeExpectedFundingOffsetsNoShortfall) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:3000:1500:1500",
                      "010.000.01:Parking Lot:Asphalt:12:10:1000:500:500",
                      "010.000.02:Parking Lot:Striping:12:10:1000:500:500",
                      "010.000.03:Parking Lot:Curbs:5:10:1000:500:500"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:3090:1000:1000",
                      "010.000.01:Parking Lot:Asphalt:11:10:1030:500:500",
                      "010.000.02:Parking Lot:Striping:11:10:1030:500:0",
                      "010.000.03:Parking Lot:Curbs:4:10:1030:618:0"});
  run();
  EXPECT_EQ(texts_of(comparison),
            (std::vector<std::string>{"Fully funded value too high " "should be  " "   $-103.00",
                                      "Assigned value too high " "should be      " "   $-103.00",
                                      "Fully funded value too high " "should be  " "   $-103.00",
                                      "No assigned value ", "No assigned value "}));
  EXPECT_NEAR(report->unfunded(), 618, 1e-9);
  EXPECT_NEAR(report->calculated()[0], 3090, 1e-9);
  EXPECT_NEAR(report->calculated()[1], 412, 1e-9);
  EXPECT_NEAR(report->calculated()[2], 412, 1e-9);
  EXPECT_NE(text.find("      $618.00   Unfunded Liability\n"), std::string::npos);
}

// The pool aluminium of the 2011 and 2012 studies: its useful life fell
// below its remaining life, so at 2% F = -3 / 10 x 1.02 x 9,426 is
// -2,884.36, and the fully funded value of 1,295.00 is above it, outside
// every band up to 144% and inside from 145% on (the cost of 9,709.00 is
// within 1% of 9,614.52). Nothing assigned, and nothing owed for a
// negative expectation.
TEST_F(RDA_Forensic_Test, TheStudiesOf2011And2012AboveANegativeExpectation) {
  inflation_rates = {rate_row(2000, 0.032, 0.02, 0.02)};
  add_names(rda_name_list, rda_name_map, {"030.000.00:Pools", "030.001.00:Aluminum", "030.001.01:Aluminum, Pools"});
  add_rda_year(2000, {"030.000.00:Pools", "030.001.01:Pools:Aluminum, Pools:14:15:9426:628.4:0"});
  add_rda_year(2001, {"030.000.00:Pools", "030.001.01:Pools:Aluminum, Pools:13:10:9709:1295:0"});
  const struct {
    double delta;
    std::vector<std::string> texts;
    int too_high;
  } cases[] = {
      {0,
       {"Useful life decreased ", "Cost value too high  " "should be         " "  $9,614.52",
        "Fully funded value too high " "should be  " " $-2,884.36", "No assigned value "},
       1},
      {5, {"Useful life decreased ", "Fully funded value too high " "should be  " " $-2,884.36", "No assigned value "}, 1},
      {144, {"Useful life decreased ", "Fully funded value too high " "should be  " " $-2,884.36", "No assigned value "}, 1},
      {145, {"Useful life decreased ", "No assigned value "}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delta);
    Report_Commands::set_delta(c.delta);
    run();
    EXPECT_EQ(texts_of(comparison), c.texts);
    EXPECT_EQ(report->issue_count(13), c.too_high);
    EXPECT_EQ(report->issue_count(14), 0);
    EXPECT_EQ(report->unfunded(), 0);
    EXPECT_NEAR(report->calculated()[1], -0.3 * 1.02 * 9426, 1e-9);
  }
}

// Whatever the steps add to the third calculated column, it ends equal to
// the second: here a new asset and one whose cost did not change, each with
// an assigned value below its fully funded value.
TEST_F(RDA_Forensic_Test, CalculatedAssignedColumnIsTheFullyFundedOne) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:1000:500:300",
                      "010.000.02:Parking Lot:Striping:5:10:1000:500:300"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:1200:560:340",
                      "010.000.01:Parking Lot:Asphalt:7:10:200:60:40",
                      "010.000.02:Parking Lot:Striping:4:10:1000:500:300"});
  run();
  EXPECT_EQ(report->calculated(), Cost_Triple(1200, 560, 560));
  EXPECT_NE(text.find("      Calculated Costs      $1,200.00         $560.00         $560.00\n"), std::string::npos);
}

// An asset with findings: last year's row, this year's, the texts, a blank line.
TEST_F(RDA_Forensic_Test, RowsOfAnAssetWithFindings) {
  add_rda_year(2000, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt Overlay:5:10:1000:500:500"});
  add_rda_year(2001, {"010.000.00:Parking Lot", "010.000.01:Parking Lot:Asphalt Overlay:5:10:1030:515:0"});
  run();
  EXPECT_EQ(comparison,
            "010.000.01 Asphalt          Asphalt                                  5 10     $1,000.00       $500.00       $500.00\n"
            "010.000.01 Asphalt          Asphalt                                  5 10     $1,030.00       $515.00         $0.00\n"
            "Remaining life not changed \n"
            "No assigned value \n"
            "\n");
  EXPECT_EQ(report->issue_count(19), 1);
  EXPECT_EQ(report->issue_count(10), 1);
  EXPECT_EQ(report->calculated(), Cost_Triple(1030, 515, 515));
}

// Inside the walk a new asset is counted and its amounts join the
// calculated costs; a deleted one is neither.
TEST_F(RDA_Forensic_Test, NewAndDeletedAssetsInsideTheWalk) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:1000:500:500",
                      "010.000.01:Parking Lot:Asphalt:5:10:1000:500:500", "010.000.03:Parking Lot:Curbs:5:10:0:0:0",
                      "020.000.00:Pool:Pool:0:0:300:100:100", "020.001.01:Pool:Heater:5:10:300:100:100",
                      "020.001.02:Pool:Pump:5:10:0:0:0"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:1230:678:678",
                      "010.000.01:Parking Lot:Asphalt:4:10:1030:618:618", "010.000.02:Parking Lot:Striping:7:10:200:60:60",
                      "010.000.03:Parking Lot:Curbs:4:10:0:0:0", "020.000.00:Pool:Pool:0:0:0:0:0",
                      "020.001.02:Pool:Pump:4:10:0:0:0"});
  run();
  EXPECT_EQ(comparison,
            "010.000.02 Striping         Striping                                 7 10       $200.00        $60.00        $60.00\n"
            "New Assets \n"
            "\n"
            "020.001.01 Heater           Heater                                   5 10       $300.00       $100.00       $100.00\n"
            "Asset deleted \n"
            "\n");
  EXPECT_EQ(report->issue_count(0), 4);
  EXPECT_EQ(report->issue_count(9), 1);
  EXPECT_EQ(report->issue_count(17), 1);
  EXPECT_EQ(report->last_year(), Cost_Triple(1300, 600, 600));
  EXPECT_EQ(report->this_year(), Cost_Triple(1230, 678, 678));
  EXPECT_EQ(report->calculated(), Cost_Triple(1230, 678, 678));
}

// What the walk leaves of one document is its tail: its items are printed
// without a blank line and counted, and the year's totals are made of its
// category rows alone, so that an item already in its category's sum is not
// added again.
TEST_F(RDA_Forensic_Test, TheEarlierTail) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:300:150:150",
                      "010.000.01:Parking Lot:Asphalt:5:10:100:50:50", "010.000.02:Parking Lot:Striping:5:10:200:100:100",
                      "020.000.00:Pool:Pool:0:0:50:25:25", "020.001.01:Pool:Heater:5:10:50:25:25"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:103:61.8:61.8",
                      "010.000.01:Parking Lot:Asphalt:4:10:103:61.8:61.8"});
  run();
  EXPECT_EQ(comparison,
            "010.000.02 Striping         Striping                                 5 10       $200.00       $100.00       $100.00\n"
            "Asset deleted \n"
            "020.001.01 Heater           Heater                                   5 10        $50.00        $25.00        $25.00\n"
            "Asset deleted \n");
  EXPECT_EQ(report->issue_count(0), 3);
  EXPECT_EQ(report->issue_count(17), 2);
  EXPECT_EQ(report->last_year(), Cost_Triple(350, 175, 175));
  EXPECT_EQ(report->this_year(), Cost_Triple(103, 61.8, 61.8));
  EXPECT_NEAR(report->calculated()[0], 103, 1e-9);
}

TEST_F(RDA_Forensic_Test, TheLaterTail) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:100:50:50",
                      "010.000.01:Parking Lot:Asphalt:5:10:100:50:50"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:303:151.5:151.5",
                      "010.000.01:Parking Lot:Asphalt:4:10:103:61.8:61.8", "010.000.02:Parking Lot:Striping:9:10:200:89.7:89.7",
                      "020.000.00:Pool:Pool:0:0:50:25:25", "020.001.01:Pool:Heater:5:10:50:25:25"});
  run();
  EXPECT_EQ(texts_of(comparison), (std::vector<std::string>{"New Assets ", "New Assets "}));
  EXPECT_EQ(lines_of(comparison).size(), 4u);
  EXPECT_EQ(report->issue_count(0), 3);
  EXPECT_EQ(report->issue_count(9), 2);
  EXPECT_EQ(report->last_year(), Cost_Triple(100, 50, 50));
  EXPECT_EQ(report->this_year(), Cost_Triple(353, 176.5, 176.5));
}

// An empty study is never read: the other one is all tail.
TEST_F(RDA_Forensic_Test, AnEmptyStudy) {
  add_rda_year(2000, {});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:100:50:50",
                      "010.000.01:Parking Lot:Asphalt:5:10:100:50:50"});
  run();
  EXPECT_EQ(texts_of(comparison), std::vector<std::string>{"New Assets "});
  EXPECT_EQ(report->issue_count(0), 1);
  EXPECT_EQ(report->this_year(), Cost_Triple(100, 50, 50));
  EXPECT_EQ(report->last_year(), zero_amounts);
  reset_stores();
  add_rate_row();
  add_fixture_names();
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:100:50:50"});
  add_rda_year(2001, {});
  run();
  EXPECT_EQ(comparison, "");
  EXPECT_EQ(report->issue_count(0), 0);
  EXPECT_EQ(report->last_year(), Cost_Triple(100, 50, 50));
}

// A subcategory row without amounts is an unfunded asset in both years.
TEST_F(RDA_Forensic_Test, SubcategoryRowsCountButRaiseNothing) {
  add_rda_year(2001, {"020.000.00:Pool", "020.001.00:Pool:Main Pool:0:0:0:0:0", "020.001.01:Pool:Heater:5:10:100:50:50"});
  add_rda_year(2000, {"020.001.01:Pool:Heater:6:10:100:40:40", "020.001.00:Pool:Main Pool:0:0:0:0:0", "020.000.00:Pool"});
  std::swap((*rda_documents)[0], (*rda_documents)[1]);
  run();
  EXPECT_EQ(texts_of(comparison), std::vector<std::string>{"Cost not changed "});
  EXPECT_EQ(report->issue_count(0), 2);
  // Both studies are left in number order.
  for (Asset_List* study : *rda_documents)
    EXPECT_TRUE(std::is_sorted(study->assets()->begin(), study->assets()->end(),
                               [](const Asset* a, const Asset* b) { return a->id() < b->id(); }));
}

TEST_F(RDA_Forensic_Test, SummaryOutputPrintsNoAssetButCountsTheSame) {
  add_rda_year(2000, {"010.000.00:Parking Lot:Parking Lot:0:0:100:50:50",
                      "010.000.01:Parking Lot:Asphalt:5:10:100:50:50", "010.000.02:Parking Lot:Striping:5:10:7:3:3"});
  add_rda_year(2001, {"010.000.00:Parking Lot:Parking Lot:0:0:100:50:50", "010.000.01:Parking Lot:Asphalt:5:10:100:50:50"});
  run();
  const std::string full = comparison;
  std::vector<int> counts;
  for (int code = 0; code < 31; ++code) counts.push_back(report->issue_count(code));
  OReport::set_summary_only(true);
  run();
  EXPECT_NE(full, "");
  EXPECT_EQ(comparison, "");
  for (int code = 0; code < 31; ++code) EXPECT_EQ(report->issue_count(code), counts[static_cast<std::size_t>(code)]) << code;
}

}  // namespace
