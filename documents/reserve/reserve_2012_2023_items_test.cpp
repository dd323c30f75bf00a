// The reserve studies of 2012 to 2023 as data: lives, amounts, names and their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "documents/reserve/study_lines_test_support.h"

using study_lines::number_of;
using study_lines::is_unfunded;
using study_lines::Kind;
using study_lines::kind_of;
using study_lines::records_of;

namespace {

using Place = std::pair<int, int>;  // year and line number

// Year and line number of each unfunded item from 2020 to 2023; tests check that is_unfunded
// matches this set exactly.
const std::set<Place> unfunded_lines = {
    {2020, 12}, {2020, 20}, {2020, 39}, {2021, 12}, {2021, 20}, {2021, 39}, {2022, 12},
    {2022, 20}, {2022, 39}, {2022, 79}, {2023, 12}, {2023, 20}, {2023, 40}, {2023, 82},
};

// True when any field from the sixth on (cost, fully funded, assigned) holds a '.'; the lives are
// never looked at.
bool has_fraction(const std::vector<std::string>& fields) {
  return std::any_of(fields.begin() + 5, fields.end(),
                     [](const std::string& f) { return f.find('.') != std::string::npos; });
}

}  // namespace

// Per-item bounds for 2012 to 2023; each listed set names every place where that bound is crossed,
// and no other place may cross it.
TEST(Reserve_Documents_2012_2023_Test, LivesAndAmountsKeepTheStatedBounds) {
  const std::set<Place> longer_than_useful = {{2012, 11}, {2015, 38}};
  const std::set<Place> funded_above_cost = {{2019, 17}, {2019, 19}, {2019, 73}};
  const std::set<Place> assigned_above_funded = {{2021, 18}};
  for (int year = 2012; year <= 2023; ++year) {
    // Limits change with 2018: remaining life up to 49 and useful life up to 50 before, 43 and 56
    // from then on.
    const double top_remaining = year < 2018 ? 49 : 43, top_useful = year < 2018 ? 50 : 56;
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      if (kind_of(f) != Kind::item) continue;
      SCOPED_TRACE(std::to_string(year) + " " + std::to_string(record.first) + " " + f[2]);
      Place place(year, record.first);
      bool unfunded = unfunded_lines.count(place) > 0;
      bool empty_value = std::any_of(f.begin() + 5, f.end(), [](const std::string& v) { return v.empty(); });
      EXPECT_EQ(empty_value, place == Place(2015, 89) || (year == 2023 && unfunded));
      EXPECT_EQ(is_unfunded(f), unfunded);
      double rem = number_of(f[3]), use = number_of(f[4]);
      double cost = number_of(f[5]), funded = number_of(f[6]), assigned = number_of(f[7]);
      EXPECT_GE(std::min({cost, funded, assigned}), 0);
      // Unfunded items hold no amounts, and their two lives are equal: 99 in 2022 and 0 in the
      // other years.
      if (unfunded) {
        EXPECT_EQ(cost + funded + assigned, 0);
        EXPECT_EQ(rem, use);
        EXPECT_EQ(use, year == 2022 ? 99 : 0);
        continue;
      }
      EXPECT_TRUE(rem >= 0 && rem <= top_remaining);
      EXPECT_TRUE(use >= 1 && use <= top_useful);
      EXPECT_EQ(rem > use, longer_than_useful.count(place) > 0);
      EXPECT_EQ(funded > cost, funded_above_cost.count(place) > 0);
      EXPECT_EQ(assigned > funded, assigned_above_funded.count(place) > 0);
      // Lives must be plain digits: no sign, no blank, no decimal point.
      EXPECT_EQ(f[3].find_first_not_of("0123456789"), std::string::npos);
      EXPECT_EQ(f[4].find_first_not_of("0123456789"), std::string::npos);
    }
  }
}

// The single largest amount of each year; for 2012 to 2014 it must stay below the 2016 figure of
// 144776.
TEST(Reserve_Documents_2012_2023_Test, LargestAmountsAreTheStatedOnes) {
  // No number: the Part does not say which item holds it.
  struct Case {
    int year;
    double largest;
    const char* number;
  } cases[] = {
      {2015, 141938.1, "40.000.01"}, {2016, 144776, nullptr},      {2017, 161000, "67.001.08"},
      {2018, 161000, "67.001.08"},   {2019, 161000, "67.001.08"},  {2020, 340000, "67.002.01"},
      {2021, 481655, "67.002.01"},   {2022, 165000, "40.000.01"},  {2023, 175000, "40.000.01"},
  };
  // The largest amount of a year and, when it is a cost, whose.
  auto largest_of = [](int year, std::string* holder) {
    // Starts at zero, so a year with no positive amount returns 0 and leaves holder unchanged.
    double largest = 0;
    for (const auto& record : records_of(year)) {
      if (kind_of(record.second) != Kind::item) continue;
      for (int i = 5; i <= 7; ++i) {
        double value = number_of(record.second[i]);
        // Strict >, so when values tie, the first one in line order keeps the holder.
        if (value <= largest) continue;
        largest = value;
        *holder = i == 5 ? record.second[0] : "";
      }
    }
    // holder holds the item number when the largest value is a cost, and "" when it is a funded or
    // assigned value.
    return largest;
  };
  std::string holder;
  for (int year = 2012; year <= 2014; ++year) EXPECT_LT(largest_of(year, &holder), 144776) << year;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(largest_of(c.year, &holder), c.largest);
    // For 2016 there is no number, so only the amount is checked.
    if (c.number != nullptr) {
      EXPECT_EQ(holder, c.number);
    }
  }
}

// Among funded items only 60.005.01 (2012 to 2019) and 110.000.01 (2012 to 2015) have all three
// amounts zero; found must also list them in that order within each year.
TEST(Reserve_Documents_2012_2023_Test, OnlyTheStatedItemsHaveNoAmountsAtAll) {
  std::vector<std::string> expected;
  for (int year = 2012; year <= 2019; ++year) {
    expected.push_back(std::to_string(year) + " 60.005.01");
    if (year <= 2015) expected.push_back(std::to_string(year) + " 110.000.01");
  }
  std::vector<std::string> found;
  for (int year = 2012; year <= 2023; ++year) {
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      // Unfunded items are skipped because they always total zero.
      if (kind_of(f) != Kind::item || is_unfunded(f)) continue;
      if (number_of(f[5]) + number_of(f[6]) + number_of(f[7]) == 0) found.push_back(std::to_string(year) + " " + f[0]);
    }
  }
  EXPECT_EQ(found, expected);
}

// Count of items with a fraction per year, indexed by year - 2012: 2015 is index 3, so 88.
TEST(Reserve_Documents_2012_2023_Test, FractionsAppearInTheStatedNumberOfItems) {
  const int items_with_fraction[] = {0, 0, 1, 88, 0, 0, 0, 77, 87, 79, 81, 70};
  const std::set<Place> trailing_zero = {{2021, 3}, {2021, 15}, {2021, 18}, {2021, 33}};
  int trailing_zeros = 0;
  for (int year = 2012; year <= 2023; ++year) {
    int with_fraction = 0;
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      if (kind_of(f) != Kind::item) continue;
      // The bool adds 1 for each item holding any fraction, however many of its fields do.
      with_fraction += has_fraction(f);
      for (int i = 5; i <= 7; ++i) {
        std::string::size_type dot = f[i].find('.');
        if (dot == std::string::npos) continue;
        // Digits after the dot: "5294.12" gives 7 - 4 - 1 = 2.
        std::size_t digits = f[i].size() - dot - 1;
        EXPECT_TRUE(digits == 1 || digits == 2) << f[i];
        // A trailing zero, as in "10681.80", is allowed only at the four 2021 places, and four
        // must be found in all.
        if (f[i].back() != '0') continue;
        ++trailing_zeros;
        EXPECT_EQ(trailing_zero.count(Place(year, record.first)), 1u) << year << " " << record.first;
      }
    }
    EXPECT_EQ(with_fraction, items_with_fraction[year - 2012]) << year;
  }
  EXPECT_EQ(trailing_zeros, 4);
}

// Names (the third field) may begin or end with a blank only in the listed cases; other fields
// holding a blank must be the second field, with no edge or double blanks.
TEST(Reserve_Documents_2012_2023_Test, NamesKeepTheirStatedBlanks) {
  std::vector<std::string> expected;
  for (int year = 2012; year <= 2023; ++year) {
    std::string y = std::to_string(year) + " ";
    if (year <= 2019) expected.push_back(y + "60.003.01 Kitchen, Appliances ");
    if (year <= 2015) expected.push_back(y + "110.000.01 Golf Cart, Replacement ");
    if (year == 2019) expected.push_back(y + "95.002.01 Tree Trim, Blue Gum 2019 ");
    // Both lists are sorted before comparing, so the order they are built in does not matter.
    if (year >= 2022) expected.push_back(y + "30.001.01 Aluminum, Pool Areas, Unfunded ");
    // The name here is " FOB System"; joining with " " gives the two blanks.
    if (year == 2023) expected.push_back(y + "60.001.20  FOB System");
  }
  std::vector<std::string> found;
  for (int year = 2012; year <= 2023; ++year) {
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      for (std::size_t i = 0; i < f.size(); ++i) {
        // The name field is exempt here and is checked by the test below instead.
        if (i == 2 || f[i].find(' ') == std::string::npos) continue;
        EXPECT_FALSE(f[i].front() == ' ' || f[i].back() == ' ' || f[i].find("  ") != std::string::npos) << f[i];
        EXPECT_TRUE(i == 1) << year << " " << f[0];
      }
      if (kind_of(f) == Kind::item && (f[2].front() == ' ' || f[2].back() == ' '))
        found.push_back(std::to_string(year) + " " + f[0] + " " + f[2]);
    }
  }
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
}

// The byte 0x92 must appear only on the shower lines of 2013, 2015 and 2016, once per line, at the
// place fixed by with_byte.
TEST(Reserve_Documents_2012_2023_Test, WomensShowerHoldsTheByte0x92AsOneByte) {
  const std::string with_byte = "60.005.12:Clubhouse:Women\x92s Shower:";
  // 35 bytes: "60.005.12:" (10) + "Clubhouse:" (10) + "Women" (5) + one byte + "s Shower:" (9),
  // which shows the escape ended before "s".
  ASSERT_EQ(with_byte.size(), 35u);
  struct Case {
    int year, line;
  } cases[] = {{2013, 105}, {2015, 100}, {2016, 101}};
  std::vector<std::pair<int, int>> found;
  for (int year = 2012; year <= 2023; ++year) {
    // Raw lines are scanned here, so the index is a position in of_year's vector.
    std::vector<std::string> lines = study_lines::of_year(year);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Counts bytes of 0x80 and above; the unsigned cast keeps them from reading as negative
      // chars.
      long high = std::count_if(lines[i].begin(), lines[i].end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      if (high == 0) continue;
      found.emplace_back(year, static_cast<int>(i));
      EXPECT_EQ(high, 1) << lines[i];
      EXPECT_EQ(lines[i].compare(0, with_byte.size(), with_byte), 0) << lines[i];
    }
  }
  std::vector<std::pair<int, int>> expected;
  for (const Case& c : cases) expected.emplace_back(c.year, c.line);
  // Matches are collected year by year, so the expected pairs must stay in year order.
  EXPECT_EQ(found, expected);
  // In the years between, the same item is spelled without the byte.
  for (int year : {2012, 2014, 2017}) {
    SCOPED_TRACE(year);
    for (const auto& record : records_of(year)) {
      if (record.second[0] == "60.005.12") {
        EXPECT_EQ(record.second[2], "Womens Shower");
      }
    }
  }
}

// Headings holding items out of name byte order: only the stated ones. From
// 2020 the order runs within each group of equal category text.
TEST(Reserve_Documents_2012_2023_Test, ItemsStandInNameOrderButForTheStatedExceptions) {
  // Tags in scan order: year, then the headings out of byte order in document order.
  const std::vector<std::string> expected = {
      "2015 Fencing",  "2017 Main Pool Area", "2017 Mirel Pool Area", "2018 Mirel Pool Area",
      "2018 Landscape", "2019 Mirel Pool Area", "2019 Signs",         "2020 Lighting",
      "2021 Fencing",  "2021 Lighting",       "2022 Fencing",         "2022 Lighting",
      "2023 Fencing",  "2023 Lighting",       "2023 Clubhouse",
  };
  std::vector<std::string> found;
  for (int year = 2012; year <= 2023; ++year) {
    std::string heading, group, last;
    for (const auto& record : records_of(year)) {
      const std::vector<std::string>& f = record.second;
      if (kind_of(f) == Kind::heading) {
        heading = f[1];
        last.clear();
        continue;
      }
      // From 2020 the previous name resets whenever the category text changes, so order is checked
      // only within each run of equal second field.
      if (year >= 2020 && f[1] != group) last.clear();
      group = f[1];
      std::string tag = std::to_string(year) + " " + heading;
      // Byte comparison, so capitals sort before lower case and a leading blank sorts first. A tag
      // is added once per run of adjacent failures under the same heading.
      if (f[2] < last && (found.empty() || found.back() != tag)) found.push_back(tag);
      last = f[2];
    }
  }
  EXPECT_EQ(found, expected);
}

// The stated exceptions to the name order stand as the Parts place them.
TEST(Reserve_Documents_2012_2023_Test, StatedExceptionsStandWhereStated) {
  using Run = std::vector<std::pair<std::string, std::string>>;  // number, name
  struct Case {
    int year;
    const char* heading;
    Run run;  // consecutive items under the heading
    bool last;
  } cases[] = {
      {2017, "Main Pool Area", {{"67.001.08", "Pool/Wader, 2020"}, {"67.002.03", "Deck Repairs"}}, true},
      {2017, "Mirel Pool Area",
       {{"70.001.09", "Wood, Repairs"}, {"70.005.04", "Repairs"}, {"70.001.08", "Replace, 2021"}}, true},
      {2018, "Mirel Pool Area",
       {{"70.001.09", "Wood, Repairs"}, {"70.005.04", "Repairs"}, {"70.001.08", "Replace"}}, true},
      {2019, "Mirel Pool Area",
       {{"70.001.09", "Wood, Repairs"}, {"70.005.04", "Repairs"}, {"70.001.08", "Replace, 2021"}}, true},
      {2019, "Signs", {{"100.000.02", "Signs - Monument"}, {"100.000.01", "Bulletin Board, Clubhouse"}}, true},
      {2020, "Lighting",
       {{"50.000.04", "Exterior, Parking/Volleyball"}, {"50.000.05", "Exterior, Mirel, 2019"},
        {"50.000.06", "Exterior, Mirel, Older"}}, false},
      {2021, "Lighting",
       {{"50.000.04", "Exterior, Parking/Volleyball"}, {"50.000.05", "Exterior, Mirel, 2019"},
        {"50.000.06", "Exterior, Mirel, Older"}}, false},
      {2022, "Lighting",
       {{"50.000.04", "Exterior, Parking/Volleyball"}, {"50.000.05", "Exterior, Mirel, Newer"},
        {"50.000.06", "Exterior, Mirel, Older"}}, false},
      {2023, "Lighting",
       {{"50.000.03", "Exterior, Parking"}, {"50.000.05", "Exterior, Mirel, Newer"},
        {"50.000.06", "Exterior, Mirel, Older"}}, false},
      {2020, "Fencing",
       {{"40.000.05", "Walls, Block, Repairs"}, {"40.000.06", "Walls, Stucco, Repairs"},
        {"40.000.10", "Wrought Iron, Streets"}}, true},
      {2021, "Fencing",
       {{"40.000.10", "Wrought Iron, Streets"}, {"40.000.05", "Walls, Block, Repairs"},
        {"40.000.06", "Walls, Stucco, Repairs"}}, true},
      {2022, "Fencing",
       {{"40.000.10", "Wrought Iron, Streets"}, {"40.000.05", "Walls - Block, Repairs"},
        {"40.000.06", "Walls - Stucco, Repairs"}}, true},
      {2023, "Fencing",
       {{"40.000.10", "Wrought Iron, Streets"}, {"40.000.05", "Walls - Block, Repairs"},
        {"40.000.06", "Walls - Stucco, Repairs"}}, true},
      {2023, "Clubhouse",
       {{"60.001.08", "Exterior Staircase"}, {"60.001.20", " FOB System"}, {"60.001.10", "Furnishings"}}, false},
  };
  // Each run must appear as consecutive items under its heading, matched on both number and name.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " " + c.heading);
    Run items;
    for (const std::vector<std::string>& f : study_lines::items_under(c.year, c.heading))
      items.emplace_back(f[0], f[2]);
    // std::search finds the first place where the whole run appears in sequence.
    auto at = std::search(items.begin(), items.end(), c.run.begin(), c.run.end());
    ASSERT_NE(at, items.end());
    // When last is set, the run must end the heading's items; when not, at least one item must
    // follow it.
    EXPECT_EQ(at + c.run.size() == items.end(), c.last);
  }
  // 2018 lists its landscape items in number order, the later ones "Tree Trim, ...".
  std::vector<std::string> numbers;
  // 2018 landscape: items must stand in the four numbers shown, in order, and each after the first
  // must begin with the 11 bytes "Tree Trim, ".
  for (const std::vector<std::string>& f : study_lines::items_under(2018, "Landscape")) {
    numbers.push_back(f[0]);
    if (numbers.size() > 1) {
      EXPECT_EQ(f[2].compare(0, 11, "Tree Trim, "), 0) << f[2];
    }
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"95.002.01", "95.002.02", "95.002.03", "95.002.04"}));
}
