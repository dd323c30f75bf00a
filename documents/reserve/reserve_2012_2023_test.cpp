// The reserve studies of 2012 to 2023 as data: counts, headings, quoted lines,
// the carry-over of item numbers from year to year, and where items stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "documents/reserve/study_lines_test_support.h"

using study_lines::Kind;
using study_lines::item_numbers;
using study_lines::kind_of;
using study_lines::records_of;
using study_lines::fields_of;

// For each year, checks the line count, the three opening lines and the split of records into
// headings and items. In 2012, for example, 138 lines are 2 opening lines, 18 headings and 118
// items, which leaves 0 over.
TEST(Reserve_Documents_2012_2023_Test, HoldTheirLinesHeadingsAndItems) {
  struct Case {
    int year;
    const char* header;
    // Expected totals: every line of the year, then the heading records and the item records.
    std::size_t lines, headings, items;
  } cases[] = {
      {2012, "RDA:2012:3:::::", 138, 18, 118},   {2013, "RDA:2013:2.7:::::", 138, 18, 118},
      {2014, "RDA:2014:2:::::", 136, 18, 116},   {2015, "RDA:2015:2:::::", 134, 17, 115},
      {2016, "RDA:2016:2::::", 134, 17, 115},    {2017, "RDA:2017:2:::::", 143, 17, 124},
      {2018, "RDA:2018:2:::::", 144, 17, 124},   {2019, "RDA:2019:2.4:::::", 143, 17, 124},
      {2020, "RDA:2020:3:::::", 141, 12, 127},   {2021, "RDA:2021:2:::::", 139, 12, 125},
      {2022, "RDA:2022:2.5:::::", 139, 12, 125}, {2023, "RDA:2023:2.5:::::", 142, 12, 128},
  };
  // SCOPED_TRACE adds the year to every failure reported inside this pass of the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::vector<std::string> lines = study_lines::of_year(c.year);
    // ASSERT returns from the whole test on a wrong count, so later years go unchecked, but the
    // reads of lines[0] to lines[2] stay in bounds.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0], std::to_string(c.year) + "_RDA.csv");
    EXPECT_EQ(lines[1], c.header);
    EXPECT_EQ(lines[2], "10.000.00:Parking Lot::::::");
    std::size_t headings = 0, items = 0;
    // Every record whose kind is not heading counts as an item, so headings plus items equals the
    // number of records that records_of yields for the year.
    for (const auto& record : records_of(c.year))
      ++(kind_of(record.second) == Kind::heading ? headings : items);
    EXPECT_EQ(headings, c.headings);
    EXPECT_EQ(items, c.items);
    // Only 2018 has a line the reader passes over.
    EXPECT_EQ(lines.size() - 2 - headings - items, c.year == 2018 ? 1u : 0u);
  }
}

// Checks each line after the opening two: it must have eight colon-separated fields, and a number
// whose first dot sits at index 2 or 3 and is followed by six more characters, as 10.000.01 (dot
// 2, length 9) or 100.000.01 (dot 3, length 10).
TEST(Reserve_Documents_2012_2023_Test, RecordLinesHaveEightFieldsAndWellFormedNumbers) {
  for (int year = 2012; year <= 2023; ++year) {
    std::vector<std::string> lines = study_lines::of_year(year);
    std::set<std::string> seen;
    // Starting at 2 passes over the file name and the header line, which carry no item number.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      // Each failure names the offending line in full.
      SCOPED_TRACE(lines[i]);
      std::vector<std::string> fields = fields_of(lines[i]);
      // The ASSERT ends the test at the first line without eight fields, so fields[0] always
      // exists below.
      ASSERT_EQ(fields.size(), 8u) << year;
      const std::string& number = fields[0];
      std::string::size_type dot = number.find('.');
      EXPECT_TRUE(dot == 2 || dot == 3) << year;
      EXPECT_EQ(number.size(), dot + 7) << year;
      EXPECT_EQ(number.find(' '), std::string::npos) << year;
      // Skipped lines may repeat a number. The bare 95.002.01 line quoted for 2018 at index 134
      // shares its number with the item at 135.
      if (kind_of(fields) != Kind::skipped) {
        EXPECT_TRUE(seen.insert(number).second) << year;
      }
      // Compares the seven characters starting at the dot, so 20.000.00 matches, while 65.001.00
      // gives .001.00 and does not.
      bool category_number = number.compare(dot, 7, ".000.00") == 0;
      if (kind_of(fields) == Kind::heading) {
        // The 2023 Main Pool heading is the only heading allowed a number outside the .000.00
        // form.
        EXPECT_TRUE(category_number || (year == 2023 && number == "65.001.00")) << year;
      }
    }
  }
}

namespace {

// Heading lines of 2012 to 2019 with the items under each; 0: no such heading.
const struct {
  // The heading line exactly as it stands in the file.
  const char* heading;
  // Items under the heading in 2012 through 2019, indexed by year - 2012. Rows follow document
  // order, and the 2012 column sums to 118 over 18 nonzero rows, the counts the first test
  // expects.
  int items[8];
} early_headings[] = {
    {"10.000.00:Parking Lot::::::", {3, 3, 3, 3, 3, 3, 3, 3}},
    {"20.000.00:Roofs::::::", {3, 3, 3, 3, 3, 3, 3, 3}},
    {"30.000.00:Painting::::::", {8, 8, 8, 8, 8, 9, 9, 9}},
    {"40.000.00:Fencing::::::", {5, 5, 5, 12, 6, 6, 6, 6}},
    {"50.000.00:Lighting::::::", {7, 7, 7, 0, 7, 8, 8, 8}},
    {"65.000.00:Main Pool::::::", {15, 15, 14, 14, 14, 14, 14, 14}},
    {"67.000.00:Main Pool Area::::::", {6, 6, 6, 6, 5, 7, 7, 7}},
    {"69.000.00:Mirel Pool::::::", {5, 5, 4, 4, 4, 4, 4, 4}},
    {"70.000.00:Mirel Pool Area::::::", {11, 11, 11, 11, 11, 13, 13, 13}},
    {"60.000.00:Clubhouse::::::", {31, 31, 30, 29, 29, 30, 30, 30}},
    {"80.000.00:Tennis Court::::::", {5, 5, 5, 5, 5, 6, 6, 6}},
    {"85.000.00:Rec Area::::::", {8, 8, 9, 9, 9, 9, 9, 9}},
    {"90.000.00:Miscellaneous::::::", {3, 3, 3, 3, 3, 3, 3, 3}},
    {"100.000.00:Signs::::::", {2, 2, 2, 2, 2, 2, 2, 2}},
    {"110.000.00:Golf Cart::::::", {1, 1, 1, 1, 0, 0, 0, 0}},
    {"95.000.00:Landscape::::::", {2, 2, 2, 2, 3, 4, 4, 4}},
    {"97.000.00:Irrigation::::::", {2, 2, 2, 2, 2, 2, 2, 2}},
    {"105.000.00:Termite::::::", {1, 1, 1, 1, 1, 1, 1, 1}},
};

// The twelve headings of 2020 to 2023, some with a text of their year.
const struct {
  // The heading line for each of 2020 to 2023, indexed by year - 2020, since the text shifts
  // between years: Mirel Pool reads 70.000.00 in 2022 and Main Pool reads 65.001.00 in 2023.
  const char* heading[4];
  // Items under the heading each year; the 2020 column sums to 127, the item count the first test
  // expects.
  int items[4];
} late_headings[] = {
    {{"10.000.00:Parking Lot::::::", "10.000.00:Parking Lot::::::", "10.000.00:Parking Lot::::::",
      "10.000.00:Parking Lot::::::"}, {3, 3, 3, 3}},
    {{"20.000.00:Roofs::::::", "20.000.00:Roofs::::::", "20.000.00:Roofs::::::",
      "20.000.00:Roofs::::::"}, {4, 4, 4, 4}},
    {{"30.000.00:Painting::::::", "30.000.00:Painting::::::", "30.000.00:Painting::::::",
      "30.000.00:Painting::::::"}, {9, 9, 9, 9}},
    {{"40.000.00:Fencing::::::", "40.000.00:Fencing::::::", "40.000.00:Fencing::::::",
      "40.000.00:Fencing::::::"}, {5, 5, 5, 5}},
    {{"50.000.00:Lighting::::::", "50.000.00:Lighting::::::", "50.000.00:Lighting::::::",
      "50.000.00:Lighting::::::"}, {9, 9, 9, 10}},
    {{"60.000.00:Clubhouse::::::", "60.000.00:Clubhouse::::::", "60.000.00:Clubhouse::::::",
      "60.000.00:Clubhouse::::::"}, {31, 32, 32, 34}},
    {{"65.000.00:Main Pool::::::", "65.000.00:Main Pool::::::", "65.000.00:Main Pool::::::",
      "65.001.00:Main Pool::::::"}, {22, 21, 21, 21}},
    {{"69.000.00:Mirel Pool::::::", "69.000.00:Mirel Pool::::::", "70.000.00:Mirel Pool::::::",
      "69.000.00:Mirel Pool::::::"}, {21, 19, 19, 19}},
    {{"80.000.00:Tennis Court::::::", "80.000.00:Tennis Court::::::", "80.000.00:Tennis Court::::::",
      "80.000.00:Tennis Court::::::"}, {6, 6, 6, 6}},
    {{"85.000.00:Park Areas::::::", "85.000.00:Park Areas::::::", "85.000.00:Park Areas::::::",
      "85.000.00:Park Areas::::::"}, {9, 9, 9, 9}},
    {{"95.000.00:Landscape::::::", "95.000.00:Landscape::::::", "95.000.00:Landscaping::::::",
      "95.000.00:Landscaping::::::"}, {7, 7, 7, 7}},
    {{"100.000.00:Grounds::::::", "100.000.00:Grounds::::::", "100.000.00:Grounds::::::",
      "100.000.00:Grounds::::::"}, {1, 1, 1, 1}},
};

// Each heading line in document order with the number of items under it.
std::vector<std::pair<std::string, int>> headings_of(int year) {
  std::vector<std::pair<std::string, int>> headings;
  // The raw lines are fetched so that a heading record's index gives back its full text, for a
  // verbatim compare with the tables.
  std::vector<std::string> lines = study_lines::of_year(year);
  for (const auto& record : records_of(year)) {
    if (kind_of(record.second) == Kind::heading)
      headings.emplace_back(lines[record.first], 0);
    else
      ++headings.back().second;
  }
  return headings;
}

}  // namespace

// Rebuilds each year's expected heading list from the tables and compares it with headings_of, so
// the heading order, the heading text and each item count must all match.
TEST(Reserve_Documents_2012_2023_Test, HeadingsStandInTheirOrderWithTheirItemCounts) {
  for (int year = 2012; year <= 2023; ++year) {
    SCOPED_TRACE(year);
    std::vector<std::pair<std::string, int>> expected;
    if (year < 2020) {
      // Early rows with 0 items are left out, which drops Lighting in 2015 and Golf Cart from 2016
      // on.
      for (const auto& row : early_headings)
        if (row.items[year - 2012] > 0) expected.emplace_back(row.heading, row.items[year - 2012]);
    } else {
      for (const auto& row : late_headings)
        expected.emplace_back(row.heading[year - 2020], row.items[year - 2020]);
    }
    EXPECT_EQ(headings_of(year), expected);
  }
}

// Checks each quoted line at its stated index or, when the index is 0, by its appearing exactly
// once among the year's lines.
TEST(Reserve_Documents_2012_2023_Test, QuotedLinesStandVerbatimWhereStated) {
  // Line 0 means the place is not stated: the line stands once in its year.
  struct Case {
    // line is an index into the year's lines, counting the file name as 0 and the header as 1.
    int year, line;
    const char* text;
  } cases[] = {
      {2012, 3, "10.000.01:Parking Lot:Asphalt Overlay:6:20:11455:8102:0"},
      {2012, 8, "20.000.06:Roofs:Harlund Roof, Mirel:49:50:10696:214:0"},
      {2012, 11, "30.001.01:Painting:Aluminum, Pools:13:10:9709:1295:0"},
      {2012, 22, "40.000.03:Fencing:W/I, Kessamore/Thulden:19:20:882:19:0"},
      {2012, 23, "40.000.04:Fencing:W/I, Varnholt/Ostravine:19:20:6190:310:0"},
      {2012, 122, "90.000.01:Clubhouse:Clubhouse, Deck, Railing, Wood:2:12:4443:3808:3808"},
      {2012, 123, "90.000.02:Trellis:Trellis, Clubhouse:29:30:41358:816:0"},
      {2012, 124, "70.001.01:Trellis:Trellis, Mirel Pool:28:30:10884:726:0"},
      {2012, 137, "105.000.01:Termite:Control/Fumigation, Clubhouse:0:15:4780:4780:4780"},
      {2012, 0, "110.000.01:Golf Cart:Golf Cart, Replacement :0:12:0:0:0"},
      {2013, 105, "60.005.12:Clubhouse:Women" "\x92" "s Shower:24:25:3237:109:0"},
      {2013, 0, "110.000.01:Golf Cart:Golf Cart, Replacement :0:12:0:0:0"},
      {2014, 4, "10.000.03:Parking Lot:Asphalt Repairs:1:3:2542:1490.2:1490.2"},
      {2014, 0, "110.000.01:Golf Cart:Golf Cart, Replacement :0:12:0:0:0"},
      {2015, 4, "10.000.03:Parking Lot:Asphalt Repairss:0:3:2593.1:2593.1:2593.1"},
      {2015, 20, "40.000.01:Fencing:Aluminum, Main Pool:25:30:141938.1:22662.37:310.25"},
      {2015, 24, "40.000.06:Fencing:Walls, Stucco, Repairs:16:20:2550:457.45:457.45"},
      {2015, 25, "50.000.01:Lighting:Exterior, Main Pool/Club:0:10:13598:13598:13598"},
      {2015, 38, "65.002.02:Main Pool:Spa, Heater:12:10:3315:183.45:183.45"},
      {2015, 89, "60.005.01:Clubhouse:Restroom:19:25:0::"},
      {2015, 0, "110.000.01:Golf Cart:Golf Cart, Replacement :0:12:0:0:0"},
      {2016, 53, "65.001.01:Main Pool:Deck Repairs:0:30:25000:25000:25000"},
      {2017, 0, "67.002.03:Main Pool Area:Deck Repairs:10:10:5000:0:0"},
      {2018, 98, "60.005.01:Clubhouse:Restroom:16:25:0:0:0"},
      {2018, 133, "95.000.00:Landscape::::::"},
      {2018, 134, "95.002.01:::::::"},
      {2018, 135, "95.002.01:Landscape:Tree Trimming, Blue Gum:1:2:37000:17696:17696"},
      {2018, 0, "90.000.01:Clubhouse:Clubhouse, Deck, Railing, Wood:2:15:4987:4488:4488"},
      {2018, 0, "70.001.01:Trellis:Trellis, Mirel Pool:22:30:12338:3290:0"},
      {2018, 0, "70.005.04:Mirel Pool Area:Repairs:10:10:2500:0:0"},
      {2019, 17, "30.003.01:Painting:Woodwork Clubhouse:0:5:12743:12743.2:12743.2"},
      {2019, 19, "30.002.04:Painting:Wrought Iron, Streets:0:3:190:190.34:190.34"},
      {2019, 73, "70.002.03:Mirel Pool Area:Restroom, Tile:0:25:9720:9720.11:9720.11"},
      {2019, 97, "60.005.01:Clubhouse:Restroom:15:25:0:0:0"},
      {2019, 131, "100.000.02:Signs:Signs - Monument:25:25:28000:0:0"},
      {2019, 132, "100.000.01:Signs:Bulletin Board, Clubhouse:1:15:1178:1131.35:1131.35"},
      {2019, 134, "95.002.01:Landscape:Tree Trim, Blue Gum 2019 :0:2:37000:37000:37000"},
      {2019, 0, "70.005.04:Mirel Pool Area:Repairs:10:10:2500:0:0"},
      {2020, 12, "30.001.01:Painting:Aluminum, Pool Areas, Unfunded:0:0:0:0:0"},
      {2020, 20, "30.002.04:Painting:Wrought Iron, Streets, Unfunded:0:0:0:0:0"},
      {2020, 39, "100.000.01:Clubhouse:Bulletin Board, Unfunded:0:0:0:0:0"},
      {2020, 78, "67.002.01:Main Pool Area:Concrete Deck, Replace:0:30:340000:340000:340000"},
      {2020, 82, "65.002.03:Main Pool Area:Spa, Pump/Motor:3:8:1200:750:750"},
      {2020, 93, "70.002.02:Mirel Cabana:Ceramic Tile, Interior:24:25:2669.76:80.9:0"},
      {2020, 132, "97.000.03:Irrigation:Irrigation, Controller Enclosures:1:44:15600:15245.45:15245.45"},
      {2021, 3, "10.000.01:Parking Lot:Asphalt OverlayRehab:0:20:13730.5:13730.5:13730.50"},
      {2021, 12, "30.001.01:Painting:Aluminum, Pool Areas, Unfunded:0:0:0:0:0"},
      {2021, 15, "30.001.03:Painting:Interior Mirel Restrooms:6:8:2050:462.9:462.90"},
      {2021, 18, "30.003.01:Painting:Wood/Trim, Clubhouse:0:10:13586.5:13586.5:13586.60"},
      {2021, 20, "30.002.04:Painting:Wrought Iron, Streets, Unfunded:0:0:0:0:0"},
      {2021, 39, "100.000.01:Clubhouse:Bulletin Board, Unfunded:0:0:0:0:0"},
      {2021, 0, "67.002.01:Main Pool Area:Concrete Deck, Replace:0:30:481655:481655:481655"},
      {2022, 12, "30.001.01:Painting:Aluminum, Pool Areas, Unfunded :99:99:0:0:0"},
      {2022, 20, "30.002.04:Painting:Wrought Iron, Streets, Unfunded:99:99:0:0:0"},
      {2022, 39, "100.000.01:Clubhouse:Bulletin Boards, Unfunded:99:99:0:0:0"},
      {2022, 79, "67.002.04:Main Pool Area:Deck Pavers, Unfunded:99:99:0:0:0"},
      {2023, 12, "30.001.01:Painting:Aluminum, Pool Areas, Unfunded :0:0:::"},
      {2023, 20, "30.002.04:Painting:Wrought Iron, Streets, Unfunded:0:0:::"},
      {2023, 40, "100.000.01:Clubhouse:Bulletin Boards, Unfunded:0:0:::"},
      {2023, 51, "60.001.20:Clubhouse: FOB System:14:15:33776:1535.27:0"},
      {2023, 82, "67.002.04:Main Pool Area:Deck Pavers, Unfunded:0:0:::"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> lines = study_lines::of_year(c.year);
    if (c.line > 0) {
      // The cast matches the unsigned type of lines.size(), and the ASSERT ends the test before
      // any read out of range.
      ASSERT_LT(static_cast<std::size_t>(c.line), lines.size()) << c.year;
      EXPECT_EQ(lines[c.line], c.text) << c.year;
    } else {
      // Wrapping the text in std::string makes the count compare contents rather than pointers; a
      // count of 2 fails just as 0 does.
      EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.text)), 1) << c.year;
    }
  }
}

namespace {

// The item numbers of the 2011 study.
const char* const items_2011[] = {
    "10.000.01", "10.000.03", "10.000.04", "20.000.01", "20.000.03", "20.000.04", "30.001.01",
    "30.001.02", "30.001.03", "30.001.05", "30.001.06", "30.001.07", "30.002.04", "30.003.01",
    "40.000.01", "40.000.02", "40.000.06", "40.000.10", "40.000.11", "50.000.01", "50.000.03",
    "50.000.05", "50.000.07", "50.000.08", "50.000.09", "50.001.01", "60.001.02", "60.001.03",
    "60.001.08", "60.001.09", "60.001.10", "60.001.11", "60.001.13", "60.001.14", "60.001.15",
    "60.001.16", "60.001.18", "60.002.01", "60.002.02", "60.002.03", "60.002.05", "60.002.08",
    "60.003.01", "60.003.06", "60.003.08", "60.004.04", "60.004.10", "60.005.01", "60.005.02",
    "60.005.03", "60.005.04", "60.005.07", "60.005.08", "60.005.10", "60.005.13", "65.001.02",
    "65.001.03", "65.001.04", "65.001.05", "65.001.07", "65.002.01", "65.002.02", "65.002.03",
    "65.002.04", "65.002.05", "65.002.06", "65.003.01", "65.003.02", "65.003.03", "65.003.04",
    "67.001.03", "67.001.04", "67.001.05", "67.002.02", "67.002.03", "67.003.02", "67.003.03",
    "69.001.01", "69.001.02", "69.001.04", "69.001.06", "69.001.07", "70.001.01", "70.001.02",
    "70.001.05", "70.001.06", "70.001.07", "70.001.09", "70.002.01", "70.002.03", "70.003.01",
    "70.003.02", "70.004.01", "70.005.01", "80.000.01", "80.000.02", "80.000.05", "80.000.06",
    "80.000.07", "85.001.02", "85.002.01", "85.002.02", "85.003.01", "85.003.03", "85.004.01",
    "85.004.04", "90.000.01", "90.000.05", "95.002.03", "95.002.06", "97.000.02", "97.000.03",
    "100.000.01", "100.000.02", "105.000.01", "110.000.01",
};

}  // namespace

// Walks the years in order, comparing each with the year before, starting from the 2011 numbers.
// In 2012, 109 of the 116 numbers remain, 9 are new, which makes the 118 items of the first test,
// and 116 - 109 = 7 are gone.
TEST(Reserve_Documents_2012_2023_Test, ItemNumbersCarryOverFromYearToYearAsStated) {
  struct Case {
    int year;
    std::size_t kept, added, gone;
  } cases[] = {
      {2012, 109, 9, 7},  {2013, 118, 0, 0},  {2014, 113, 3, 5}, {2015, 115, 0, 1},
      {2016, 109, 6, 6},  {2017, 107, 17, 8}, {2018, 124, 0, 0}, {2019, 121, 3, 3},
      {2020, 98, 29, 26}, {2021, 124, 1, 3},  {2022, 121, 4, 4}, {2023, 123, 5, 2},
  };
  std::set<std::string> before(std::begin(items_2011), std::end(items_2011));
  // Checks the table itself: a repeated entry would collapse in the set and fail here rather than
  // skew the counts.
  ASSERT_EQ(before.size(), 116u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    std::set<std::string> now = item_numbers(c.year);
    // A number counts as kept when the previous year's set also holds it.
    std::size_t kept = std::count_if(now.begin(), now.end(), [&](const std::string& n) { return before.count(n) > 0; });
    EXPECT_EQ(kept, c.kept);
    // Kept plus added is the year's count of distinct numbers, e.g. for 2014, 113 + 3 = 116, its
    // item count in the first test.
    EXPECT_EQ(now.size() - kept, c.added);
    EXPECT_EQ(before.size() - kept, c.gone);
    // The next year is measured against this one, so each row describes the change across one year
    // only.
    before = now;
  }
}

// Up to 2019 the stated items stand outside their heading's range or text;
// from 2020 so do those of the five mixed headings, whose groups follow.
TEST(Reserve_Documents_2012_2023_Test, ItemsCarryTheirHeadingsTextAndRangeButForTheStatedOnes) {
  // Holds the heading texts whose items may carry other texts and ranges from 2020 on; Landscape
  // and Landscaping both appear because the heading reads Landscaping in 2022 and 2023.
  const std::set<std::string> mixed = {"Clubhouse", "Main Pool", "Mirel Pool", "Landscape", "Landscaping",
                                        "Grounds"};
  for (int year = 2012; year <= 2023; ++year) {
    // Collects every item that fails its heading's rule, as number and text, in document order.
    std::vector<std::string> foreign;
    // These hold the current heading's number prefix and text until the next heading replaces
    // them.
    std::string major, text;
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      if (kind_of(f) == Kind::heading) {
        // Keeps the number up to and including its first dot, e.g. 100.000.00 gives "100.". The
        // dot stops "10." from matching 100.000.01.
        major = f[0].substr(0, f[0].find('.') + 1);
        text = f[1];
        continue;
      }
      // An item passes when it shares its heading's prefix and text. From 2020 on, any item under
      // a mixed heading passes, whatever its prefix or text.
      if ((f[0].compare(0, major.size(), major) == 0 && f[1] == text) || (year >= 2020 && mixed.count(text)))
        continue;
      // Lighting items of 2015 are reduced to one label naming the heading they stand under, so
      // the expected list needs no item numbers.
      bool lighting = year == 2015 && f[0].compare(0, 3, "50.") == 0 && f[1] == "Lighting";
      foreign.push_back(lighting ? "lighting under " + text : f[0] + " " + f[1]);
    }
    std::vector<std::string> expected;
    // Seven entries, matching the 0 under Lighting and the 12 under Fencing in the 2015 column of
    // early_headings (5 + 7).
    if (year == 2015) expected.assign(7, "lighting under Fencing");
    if (year == 2016) expected.push_back("65.001.01 Main Pool");
    // Vector equality checks order too, so these entries must follow the order of their lines in
    // the document.
    if (year < 2020) expected.insert(expected.end(), {"90.000.01 Clubhouse", "90.000.02 Trellis", "70.001.01 Trellis"});
    EXPECT_EQ(foreign, expected) << year;
  }
}

// For each mixed heading, splits the items under it into runs of equal category text and checks
// each run's text and length. The runs add up to the heading's count in late_headings, as 4 + 12 +
// 2 + 4 = 22 for Main Pool in 2020.
TEST(Reserve_Documents_2012_2023_Test, MixedHeadingsGroupTheirItemsByCategoryText) {
  using Groups = std::vector<std::pair<std::string, int>>;
  struct Case {
    int year;
    const char* heading;
    Groups groups;
  } cases[] = {
      {2020, "Clubhouse", {{"Clubhouse", 31}}},
      {2021, "Clubhouse", {{"Clubhouse", 32}}},
      {2022, "Clubhouse", {{"Clubhouse", 32}}},
      {2023, "Clubhouse", {{"Clubhouse", 34}}},
      {2020, "Main Pool", {{"Main Pool", 4}, {"Main Pool Area", 12}, {"Main Spa", 2}, {"Main Wader", 4}}},
      {2021, "Main Pool", {{"Main Pool", 4}, {"Main Pool Area", 7}, {"Main Spa", 6}, {"Main Wader", 4}}},
      {2022, "Main Pool", {{"Main Pool", 4}, {"Main Pool Area", 7}, {"Main Spa", 6}, {"Main Wader", 4}}},
      {2023, "Main Pool", {{"Main Pool", 4}, {"Main Pool Area", 7}, {"Main Spa", 6}, {"Main Wader", 4}}},
      {2020, "Mirel Pool", {{"Mirel Cabana", 11}, {"Mirel Pool", 4}, {"Mirel Pool Area", 6}}},
      {2021, "Mirel Pool", {{"Mirel Cabana", 11}, {"Mirel Pool", 4}, {"Mirel Pool Area", 4}}},
      {2022, "Mirel Pool", {{"Mirel Cabana", 11}, {"Mirel Pool", 4}, {"Mirel Pool Area", 4}}},
      {2023, "Mirel Pool", {{"Mirel Cabana", 11}, {"Mirel Pool", 4}, {"Mirel Pool Area", 4}}},
      {2020, "Landscape", {{"Irrigation", 2}, {"Landscape", 5}}},
      {2021, "Landscape", {{"Irrigation", 2}, {"Landscape", 5}}},
      {2022, "Landscaping", {{"Landscaping", 7}}},
      {2023, "Landscaping", {{"Landscaping", 7}}},
      {2020, "Grounds", {{"Signs", 1}}},
      {2023, "Grounds", {{"Signs", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.heading);
    Groups groups;
    // The heading is named by its text in that year, so 2022 and 2023 ask for Landscaping.
    for (const std::vector<std::string>& f : study_lines::items_under(c.year, c.heading)) {
      // A new group starts whenever the text differs from the previous item's, so a text that
      // comes back later forms a second group rather than adding to the first.
      if (groups.empty() || groups.back().first != f[1]) groups.emplace_back(f[1], 0);
      ++groups.back().second;
    }
    EXPECT_EQ(groups, c.groups);
  }
}
