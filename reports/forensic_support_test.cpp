/*
 * Pins the shared forensic texts by their sizes, leading blanks and the column each heading word
 * starts in, and checks what ratio_text prints for ordinary, zero and negative bases.
 */
#include "reports/forensic_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "reports/report_test_support.h"

namespace {

const double nan_value = std::numeric_limits<double>::quiet_NaN();

// The words of a line with the column each starts in.
std::vector<std::pair<std::string, int>> words_at(const std::string& line) {
  std::vector<std::pair<std::string, int>> words;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A word starts at a non-blank that is first on the line or follows a blank; " ab c" yields ab
    // at 1 and c at 4.
    if (line[i] == ' ' || (i > 0 && line[i - 1] != ' ')) continue;
    // For the last word find gives npos, and substr then takes the rest of the line.
    const std::size_t end = line.find(' ', i);
    words.emplace_back(line.substr(i, end - i), static_cast<int>(i));
  }
  return words;
}

TEST(Forensic_Support_Test, SharedTexts) {
  EXPECT_EQ(budget_banner_association.size(), 72u);
  EXPECT_EQ(budget_banner_association.find_first_not_of(' '), 38u);
  EXPECT_EQ(budget_banner_indent, std::string(42, ' '));
  EXPECT_EQ(budget_banner_for, std::string(47, ' ') + "For ");
  const std::vector<std::string> banner = lines_of(rda_forensic_banner);
  ASSERT_EQ(banner.size(), 3u);
  EXPECT_EQ(banner[0] + "\n", budget_banner_association);
  EXPECT_EQ(banner[1], std::string(45, ' ') + "RDA Forensic Analysis");
  EXPECT_EQ(banner[2], std::string(47, ' ') + "For ");
  // 230 is the leading line end, two title lines of 114 characters each and the line end between
  // them.
  EXPECT_EQ(rda_forensic_column_titles.size(), 230u);
  const std::vector<std::string> titles = lines_of(rda_forensic_column_titles);
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], "");
  using Words = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(words_at(titles[1]), (Words{{"Current", 78}, {"Fully", 90}, {"Funded", 96}, {"Assigned", 106}}));
  EXPECT_EQ(words_at(titles[2]), (Words{{"Asset", 1}, {"ID", 7}, {"Category", 13}, {"Asset", 30}, {"Name", 36},
                                        {"rem", 67}, {"life", 71}, {"Cost", 79}, {"Resereves", 91},
                                        {"Reserves", 106}}));
  // 114 is where Reserves starts, 106, plus its 8 letters.
  EXPECT_EQ(titles[2].size(), 114u);
}

TEST(Forensic_Support_Test, RatioTextOfAZeroBase) {
  struct Case {
    double value;
    double base;
    int decimals;
    const char* expected;
  };
  // NaN with a zero base gives n/a because the base is tested before the value is formatted.
  const Case cases[] = {
      {83.99, 2, 2, "83.99"}, {-210.666, 3, 2, "-210.67"}, {1.5, 0, 2, "n/a"},
      {nan_value, 0, 2, "n/a"}, {3.2, -1, 2, "3.20"},      {1234567.125, 1, 3, "1234567.125"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ratio_text(c.value, c.base, c.decimals), c.expected);
  }
}

}  // namespace
