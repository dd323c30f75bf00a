#include "reports/rda_rem_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// The banner, an empty line and the two column-heading lines.
const std::size_t heading_lines = 7;

class RDA_Rem_Report_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    add_names(rda_name_list, rda_name_map,
              {"10.000.00:Parking Lot", "10.000.01:Asphalt Overlay", "10.000.02:Asphalt Repairs", "10.000.03:Slurry Seal",
               "10.000.04:Striping", "65.000.00:Main Pool", "65.001.00:Spa", "65.001.01:Spa Heater", "65.001.02:Spa Pump",
               "65.001.03:Spa Filter", "90.000.00:Miscellaneous", "90.000.01:Trellis", "90.000.02:Monument",
               "90.000.03:Bench"});
  }
  void TearDown() override {
    OReport::set_summary_only(false);
    reset_stores();
  }

  // Lives of 2.2, 2.5 and 2.7 years, two seals of one category and input
  // name, a useful life of 91 and one of 90, an item without amounts, and
  // items under a subcategory whose line's category text is "Main Pool".
  static Asset_List* add_study() {
    return add_rda_year(2006, {"10.000.00:Parking Lot", "10.000.01:Parking Lot:Overlay:2.7:20:100:50:25",
                               "10.000.02:Parking Lot:Repairs:2.2:4:10:5:5", "10.000.04:Parking Lot:Seal:5:10:1:1:1",
                               "10.000.03:Parking Lot:Seal:5:10:3:3:3", "65.000.00:Main Pool",
                               "65.001.01:Main Pool:Heater:2.5:12:1000:500:400", "65.001.02:Main Pool:Pump:0:8:7:7:7",
                               "65.001.03:Main Pool:Filter:5:10:2:2:2", "90.000.00:Miscellaneous",
                               "90.000.01:Miscellaneous:Trellis:3:91:300:0:0",
                               "90.000.02:Miscellaneous:Monument:3:90:40:30:20",
                               "90.000.03:Miscellaneous:Bench:1:10:0:0:0"});
  }
};

// Groups by whole years in the exact order of the lives; the category
// column shows the parent's standard name while the line's category text
// sorts (the spa filter's "Main Pool" before "Parking Lot").
const std::vector<std::string> study_rows = {
    "065.001.02 Spa Spa Pump 0 8 $7.00 $7.00 $7.00",
    "Subtotal $7.00 $7.00 $7.00",
    "",
    "010.000.02 Parking Lot Asphalt Repairs 2 4 $10.00 $5.00 $5.00",
    "065.001.01 Spa Spa Heater 2 12 $1,000.00 $500.00 $400.00",
    "010.000.01 Parking Lot Asphalt Overlay 2 20 $100.00 $50.00 $25.00",
    "Subtotal $1,110.00 $555.00 $430.00",
    "",
    "090.000.02 Miscellaneous Monument 3 90 $40.00 $30.00 $20.00",
    "Subtotal $40.00 $30.00 $20.00",
    "",
    "065.001.03 Spa Spa Filter 5 10 $2.00 $2.00 $2.00",
    "010.000.03 Parking Lot Slurry Seal 5 10 $3.00 $3.00 $3.00",
    "010.000.04 Parking Lot Striping 5 10 $1.00 $1.00 $1.00",
    "Subtotal $6.00 $6.00 $6.00",
    "",
    "090.000.03 Miscellaneous Bench 1 10 $0.00 $0.00 $0.00",
    "090.000.01 Miscellaneous Trellis 3 91 $300.00 $0.00 $0.00",
    "Grand Total $1,163.00 $598.00 $463.00",
};

TEST_F(RDA_Rem_Report_Test, GroupsByWholeYearsWithTheUnfundedApart) {
  add_study();
  RDA_Rem_Report report(false);
  EXPECT_EQ(rows_of(report, 2005, heading_lines), study_rows);
  const std::vector<std::string> lines = lines_of(text_of(report, 2005));
  EXPECT_EQ(lines[3], std::string(48, ' ') + "For 2005");
  EXPECT_EQ(lines[heading_lines + 1], std::string(64, ' ') + " Subtotal         $7.00         $7.00         $7.00 ");
  EXPECT_EQ(lines.back(), std::string(61, ' ') + "Grand  Total     $1,163.00       $598.00       $463.00 ");
}

// Equal lives, category texts and input names fall back on the number.
TEST_F(RDA_Rem_Report_Test, InputNamesSortWithTheNumberLast) {
  add_study();
  RDA_Rem_Report report(true);
  const std::vector<std::string> rows = rows_of(report, 2005, heading_lines);
  ASSERT_EQ(rows.size(), study_rows.size());
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 11, rows.begin() + 14),
            (std::vector<std::string>{"065.001.03 Spa Filter 5 10 $2.00 $2.00 $2.00",
                                      "010.000.03 Parking Lot Seal 5 10 $3.00 $3.00 $3.00",
                                      "010.000.04 Parking Lot Seal 5 10 $1.00 $1.00 $1.00"}));
}

// Another report sorting the stored document in place changes nothing.
TEST_F(RDA_Rem_Report_Test, TheListingDoesNotDependOnTheDocumentsOrder) {
  Asset_List* study = add_study();
  for (bool name_flag : {false, true}) {
    RDA_Rem_Report report(name_flag);
    const std::string first = text_of(report, 2005);
    std::reverse(study->assets()->begin(), study->assets()->end());
    EXPECT_EQ(text_of(report, 2005), first) << name_flag;
    std::sort(study->assets()->begin(), study->assets()->end(), asset_id_less);
    EXPECT_EQ(text_of(report, 2005), first) << name_flag;
  }
}

TEST_F(RDA_Rem_Report_Test, SmallListings) {
  const struct {
    const char* what;
    std::initializer_list<const char*> lines;
    std::vector<std::string> rows;
  } cases[] = {
      {"no asset at all", {}, {"Subtotal $0.00 $0.00 $0.00", "Grand Total $0.00 $0.00 $0.00"}},
      {"headings only", {"10.000.00:Parking Lot"}, {"Subtotal $0.00 $0.00 $0.00", "Grand Total $0.00 $0.00 $0.00"}},
      {"every item unfunded",
       {"90.000.00:Miscellaneous", "90.000.01:Miscellaneous:Trellis:3:91:300:0:0",
        "90.000.03:Miscellaneous:Bench:1:10:0:0:0"},
       {"Subtotal $0.00 $0.00 $0.00", "", "090.000.03 Miscellaneous Bench 1 10 $0.00 $0.00 $0.00",
        "090.000.01 Miscellaneous Trellis 3 91 $300.00 $0.00 $0.00", "Grand Total $0.00 $0.00 $0.00"}},
      // The heading's life of 0 opens a group that no item joins.
      {"nothing due within a year",
       {"10.000.00:Parking Lot", "10.000.01:Parking Lot:Overlay:4:20:100:50:25"},
       {"Subtotal $0.00 $0.00 $0.00", "", "010.000.01 Parking Lot Asphalt Overlay 4 20 $100.00 $50.00 $25.00",
        "Subtotal $100.00 $50.00 $25.00", "Grand Total $100.00 $50.00 $25.00"}},
  };
  for (const auto& c : cases) {
    reset_stores();
    SetUp();
    add_rda_year(2006, c.lines);
    RDA_Rem_Report report(false);
    EXPECT_EQ(rows_of(report, 2005, heading_lines), c.rows) << c.what;
  }
}

// The printer's summary flag stays off: only the heading could change,
// and this report's summary heading is its detail heading.
TEST_F(RDA_Rem_Report_Test, SummaryOutputKeepsTheItems) {
  add_study();
  RDA_Rem_Report report(false);
  const std::string full = text_of(report, 2005);
  OReport::set_summary_only(true);
  EXPECT_EQ(text_of(report, 2005), full);
}

TEST_F(RDA_Rem_Report_Test, AYearWithoutDocumentIsAnErrorLine) {
  add_study();
  RDA_Rem_Report report(false);
  Output_Capture capture;
  EXPECT_EQ(text_of(report, 2006), "");
  EXPECT_EQ(capture.console(), "[ERROR] No document for report year 2006 of RDA_Life_Report\n");
}

// A strict weak order: a life that is not a number after every number,
// then category text, name and number.
TEST_F(RDA_Rem_Report_Test, TheSortIsAStrictWeakOrder) {
  Asset_List* study = add_rda_year(2006, {"10.000.01:Parking Lot:Overlay:nan:20:1:1:1",
                                          "10.000.02:Parking Lot:Repairs:99:4:1:1:1",
                                          "65.001.01:Main Pool:Heater:nan:12:1:1:1",
                                          "10.000.03:Parking Lot:Seal:5:10:1:1:1",
                                          "10.000.04:Parking Lot:Seal:5:10:1:1:1"});
  Asset* overlay_nan = study->at(0);
  Asset* repairs_99 = study->at(1);
  Asset* heater_nan = study->at(2);
  Asset* seal_03 = study->at(3);
  Asset* seal_04 = study->at(4);
  const struct {
    Asset* a;
    Asset* b;
    bool less;
  } cases[] = {
      {repairs_99, overlay_nan, true},  {overlay_nan, repairs_99, false}, {heater_nan, overlay_nan, true},
      {overlay_nan, heater_nan, false}, {overlay_nan, overlay_nan, false}, {seal_03, seal_04, true},
      {seal_04, seal_03, false},        {seal_03, repairs_99, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(by_life_input_name(c.a, c.b), c.less) << c.a->input_name() << " < " << c.b->input_name();
    EXPECT_EQ(by_life_standard_name(c.a, c.b), c.less) << c.a->standard_name() << " < " << c.b->standard_name();
  }
  std::vector<Asset*> sorted(*study->assets());
  std::stable_sort(sorted.begin(), sorted.end(), by_life_input_name);
  EXPECT_EQ(sorted, (std::vector<Asset*>{seal_03, seal_04, repairs_99, heater_nan, overlay_nan}));
}

// The 2006 study, reported as 2005; the golden listing was checked against
// the study line by line, and its grand total is the category report's.
TEST_F(RDA_Rem_Report_Test, TheStudyOf2006) {
  Output_Capture quiet;
  feed_catalogue(input_files);
  RDA_Rem_Report report(false);
  const std::string text = text_of(report, 2005);
  EXPECT_EQ(text, golden_file("reports/testdata/2005_RDA_Life_Report.txt"));
  const std::vector<std::string> rows = squeezed(text);
  EXPECT_EQ(rows.back(), "Grand Total $843,830.00 $522,240.00 $510,039.00");
  // One group for each whole number of years: 0 to 11, 13, 14, 16, 18 and 24.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("Subtotal ", 0) == 0; }),
            17);
  std::ostringstream category;
  RDA_Cat_Report(false).text_report(2005, category);
  EXPECT_EQ(squeezed(category.str()).back(), rows.back());
}

}  // namespace
