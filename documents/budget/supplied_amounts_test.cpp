// The amounts the association's papers leave open follow a treasurer's rules:
// measured here over the embedded audits and budgets, so that an edit cannot
// bring back lines that zig-zag, contracts that fall, or bridges taken in one jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fields_of;

struct Amounts {
  double total;
  double replacement;  // audits only
  bool both_funds;
};

// number -> year -> amounts as written: the audited total, the budget amount
// (a doubled colon moves it one field on; a thousands comma is read as the paper reads it).
using Book = std::map<std::string, std::map<int, Amounts>>;

Book book_of(const std::vector<const Embedded_Document*>& documents, bool audited) {
  Book book;
  for (const Embedded_Document* document : documents) {
    const int year = std::stoi(fields_of(document->lines[1])[1]);
    for (std::size_t i = 2; i < document->line_count; ++i) {
      const std::vector<std::string> f = fields_of(document->lines[i]);
      const bool heading = audited ? f[0].compare(3, 7, ".000.00") == 0 : f[0].compare(f[0].size() - 2, 2, "00") == 0;
      if (heading) continue;
      std::string text = audited ? f[4] : f[1].empty() ? f[3] : f[2];
      text.erase(std::remove(text.begin(), text.end(), ','), text.end());
      const double replacement = audited && !f[3].empty() ? std::atof(f[3].c_str()) : 0.0;
      book[f[0]][year] = {std::atof(text.c_str()), replacement, audited && !f[2].empty() && !f[3].empty()};
    }
  }
  return book;
}

const Book& audited_book() {
  static const Book book = book_of(document_text::audited_statement_documents(), true);
  return book;
}
const Book& budget_book() {
  static const Book book = book_of(document_text::budget_documents(), false);
  return book;
}
const Book& book(const std::string& kind) { return kind == "audited" ? audited_book() : budget_book(); }

// The reserve spending, the repairs and the transfers to the reserves may stay lumpy.
bool may_be_lumpy(const std::string& number) {
  return number.compare(0, 4, "920.") == 0 || number.compare(0, 8, "840.007.") == 0 || number == "840.001.10" ||
         number == "840.001.11" || number == "840.001.12" || number == "840.001.13" || number == "560.000.01";
}

// A flip: two consecutive yearly changes of one line, both non-zero, of opposite sign.
// Counted over every three years a line stands in, the given ones included.
TEST(Supplied_Amounts_Test, FewLinesFlipFromRiseToFall) {
  int pairs = 0, flips = 0;
  for (const Book* b : {&audited_book(), &budget_book()}) {
    for (const auto& line : *b) {
      if (may_be_lumpy(line.first)) continue;
      const std::map<int, Amounts>& years = line.second;
      for (const auto& year : years) {
        const int y = year.first;
        if (years.count(y + 1) == 0 || years.count(y + 2) == 0) continue;
        const double first = years.at(y + 1).total - years.at(y).total;
        const double second = years.at(y + 2).total - years.at(y + 1).total;
        ++pairs;
        if (first != 0 && second != 0 && (first > 0) != (second > 0)) ++flips;
      }
    }
  }
  EXPECT_GT(pairs, 1000);
  EXPECT_LE(flips * 5, pairs) << flips << " flips in " << pairs << " pairs";
}

// The budgeted assessments never fall and stay within 8% of the audited ones
// (both funds) of the same year; 2019 has both amounts given, 8.4% apart.
TEST(Supplied_Amounts_Test, AssessmentsNeverFallAndFollowTheAudits) {
  const std::map<int, Amounts>& budgeted = budget_book().at("505.000.01");
  const std::map<int, Amounts>& audited = audited_book().at("505.000.01");
  double last = 0;
  for (const auto& year : budgeted) {
    EXPECT_GE(year.second.total, last) << year.first;
    last = year.second.total;
    if (year.first == 2019 || audited.count(year.first) == 0) continue;
    EXPECT_LE(std::fabs(year.second.total / audited.at(year.first).total - 1), 0.08) << year.first;
  }
}

std::map<int, double> cpi_by_year() {
  std::map<int, double> cpi;
  for (std::size_t i = 2; i < inflation_rate_csv.line_count; ++i) {
    const std::vector<std::string> f = fields_of(inflation_rate_csv.lines[i]);
    cpi[std::stoi(f[0])] = std::stod(f[1]);
  }
  return cpi;
}

// Management, insurance, patrol, the landscape and pool contracts and the
// utilities move each year by the year's CPI within 2 points and never fall.
// A contract may change its number ("720.000.08:2000-2011 720.000.01:2012-2023").
// Where the given amounts at both ends of a stretch need another rate, the
// stretch is listed: the stated amounts win.
TEST(Supplied_Amounts_Test, ContractLinesMoveWithTheCpi) {
  const struct {
    const char* kind;
    const char* contract;
    const char* numbers;
  } contracts[] = {
      {"audited", "700.000.01", "700.000.01:1999-2022"},
      {"audited", "720.000.01", "720.000.01:1999-2000"},
      {"audited", "780.000.01", "780.000.01:1999-2020"},
      {"audited", "840.006.04", "840.006.04:1999-2000"},
      {"audited", "860.000.01", "860.000.01:1999-2000 860.000.01:2011-2022"},
      {"audited", "860.000.02", "860.000.02:1999-2000 860.000.02:2011-2022"},
      {"audited", "860.000.03", "860.000.03:1999-2000 860.000.03:2012-2022"},
      {"audited", "860.000.04", "860.000.04:2011-2022"},
      {"audited", "860.000.05", "860.000.05:1999-2000 860.000.05:2011-2022"},
      {"audited", "860.000.06", "860.000.06:2001-2010"},
      {"audited", "landscape", "720.000.08:2001-2010 720.000.05:2011-2011 720.000.08:2012-2022"},
      {"audited", "management", "860.000.04:1999-2010 760.000.04:2011-2022"},
      {"budget", "700.000.01", "700.000.01:2000-2023"},
      {"budget", "760.000.04", "760.000.04:2000-2023"},
      {"budget", "780.000.01", "780.000.01:2000-2023"},
      {"budget", "860.000.01", "860.000.01:2000-2023"},
      {"budget", "860.000.02", "860.000.02:2000-2023"},
      {"budget", "860.000.03", "860.000.03:2000-2020 880.000.05:2021-2021 860.000.03:2022-2023"},
      {"budget", "860.000.05", "860.000.05:2000-2021 880.000.05:2022-2022 860.000.05:2023-2023"},
      {"budget", "landscape", "720.000.08:2000-2011 720.000.01:2012-2023"},
      {"budget", "pool contract", "840.006.04:2000-2022 840.006.05:2023-2023"},
  };
  const struct {
    const char* contract;
    int from, to;
  } stated[] = {
      {"860.000.02", 2000, 2012}, {"860.000.03", 2000, 2012},    {"pool contract", 2000, 2008},
      {"pool contract", 2022, 2023}, {"780.000.01", 2012, 2015}, {"landscape", 2000, 2012},
      {"860.000.05", 2000, 2012}, {"860.000.05", 2022, 2023},    {"760.000.04", 2012, 2023},
      {"700.000.01", 2000, 2012},
  };
  const std::map<int, double> cpi = cpi_by_year();
  for (const auto& c : contracts) {
    std::map<int, double> amounts;
    std::istringstream segments(c.numbers);
    std::string segment;
    while (segments >> segment) {
      const std::string number = segment.substr(0, 10);
      for (int year : document_text::years_of(segment.substr(11)))
        amounts[year] = book(c.kind).at(number).at(year).total;
    }
    for (const auto& year : amounts) {
      const int y = year.first;
      if (amounts.count(y - 1) == 0) continue;
      bool fact = false;
      for (const auto& s : stated)
        if (c.kind == std::string("budget") && s.contract == std::string(c.contract) && s.from < y && y <= s.to) fact = true;
      if (fact) continue;
      const double change = (year.second / amounts.at(y - 1) - 1) * 100;
      EXPECT_GE(change, std::max(0.0, cpi.at(y) - 2)) << c.kind << " " << c.contract << " " << y;
      EXPECT_LE(change, cpi.at(y) + 2) << c.kind << " " << c.contract << " " << y;
    }
  }
}

// Between two given amounts a line moves at one steady rate, not in one jump:
// every year's rate within half a point of the stretch's own.
TEST(Supplied_Amounts_Test, BridgesBetweenGivenAmountsAreSteady) {
  const struct {
    const char* kind;
    const char* number;
    int from, to;
  } bridges[] = {
      {"audited", "505.000.01", 1999, 2019},
      {"audited", "550.000.03", 1999, 2010},
      {"audited", "880.000.01", 1999, 2012},
      {"budget", "505.000.01", 2000, 2012},
      {"budget", "505.000.01", 2012, 2015},
      {"budget", "505.000.01", 2015, 2019},
      {"budget", "860.000.04", 2000, 2012},
      {"budget", "860.000.04", 2012, 2019},
      {"budget", "840.001.05", 2000, 2012},
      {"budget", "840.002.01", 2008, 2012},
      {"budget", "840.002.01", 2012, 2019},
      {"budget", "840.002.02", 2000, 2012},
      {"budget", "840.006.01", 2000, 2012},
      {"budget", "840.006.01", 2012, 2015},
      {"budget", "840.006.02", 2000, 2012},
      {"budget", "840.001.02", 2000, 2012},
      {"budget", "840.001.03", 2000, 2012},
      {"budget", "840.001.04", 2000, 2012},
      {"budget", "840.006.05", 2000, 2012},
      {"budget", "840.004.01", 2000, 2012},
      {"budget", "840.001.08", 2000, 2012},
      {"budget", "840.004.03", 2000, 2012},
      {"budget", "740.000.01", 2000, 2012},
      {"budget", "720.000.03", 2000, 2009},
      {"budget", "720.000.03", 2012, 2017},
      {"budget", "720.000.04", 2000, 2012},
      {"budget", "720.000.02", 2000, 2012},
      {"budget", "760.000.01", 2000, 2009},
      {"budget", "680.002.03", 2000, 2012},
      {"budget", "680.002.03", 2012, 2022},
      {"budget", "640.000.02", 2012, 2022},
      {"budget", "680.002.01", 2000, 2012},
      {"budget", "900.000.04", 2000, 2010},
      {"budget", "920.000.01", 2002, 2011},
      {"budget", "840.001.07", 2012, 2016},
      {"budget", "840.001.06", 2012, 2023},
  };
  for (const auto& b : bridges) {
    const std::map<int, Amounts>& years = book(b.kind).at(b.number);
    const double rate = std::pow(years.at(b.to).total / years.at(b.from).total, 1.0 / (b.to - b.from)) - 1;
    for (int y = b.from + 1; y <= b.to; ++y) {
      const double change = years.at(y).total / years.at(y - 1).total - 1;
      EXPECT_NEAR(change, rate, 0.005) << b.kind << " " << b.number << " " << y;
    }
  }
}

// Where a statement splits a line between the two funds, the replacement share
// is the same from year to year.
TEST(Supplied_Amounts_Test, FundSplitStaysSteady) {
  int split_lines = 0;
  for (const auto& line : audited_book()) {
    double low = 1, high = 0;
    for (const auto& year : line.second) {
      if (!year.second.both_funds) continue;
      const double share = year.second.replacement / year.second.total;
      low = std::min(low, share);
      high = std::max(high, share);
    }
    if (high < low) continue;
    ++split_lines;
    EXPECT_LE(high - low, 0.001) << line.first;
  }
  EXPECT_GT(split_lines, 5);
}

}  // namespace
