// The rules the supplied amounts of the reserve studies follow, measured over
// all 24 studies: an item keeps its funding state from year to year but for
// the switches listed here, and fully funded follows cost and lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fields_of;
using document_text::lines_of;
using document_text::number_of;

const Embedded_Document* const studies[] = {
    &rda_2000, &rda_2001, &rda_2002, &rda_2003, &rda_2004, &rda_2005, &rda_2006, &rda_2007,
    &rda_2008, &rda_2009, &rda_2010, &rda_2011, &rda_2012, &rda_2013, &rda_2014, &rda_2015,
    &rda_2016, &rda_2017, &rda_2018, &rda_2019, &rda_2020, &rda_2021, &rda_2022, &rda_2023,
};

struct Item {
  int year;
  std::string number;  // without a leading zero, so 05.000.01 is 5.000.01
  std::vector<std::string> fields;
  double rem, use, cost, funded, assigned;
};

std::vector<Item> all_items() {
  std::vector<Item> items;
  for (int year = 2000; year <= 2023; ++year) {
    std::vector<std::string> lines = lines_of(*studies[year - 2000]);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      std::vector<std::string> f = fields_of(lines[i]);
      if (f[1].empty() || std::all_of(f.begin() + 3, f.end(), [](const std::string& s) { return s.empty(); }))
        continue;
      std::string number = f[0][0] == '0' ? f[0].substr(1) : f[0];
      items.push_back({year, number, f, number_of(f[3]), number_of(f[4]), number_of(f[5]), number_of(f[6]),
                       number_of(f[7])});
    }
  }
  return items;
}

// The funding states one line fits: unassigned, assigned = fully funded,
// assigned = cost above fully funded, or a share of fully funded, kept as the
// range of shares its rounding allows. A line with nothing to fund fits all.
struct States {
  bool any = true;
  bool unassigned = false, funded = false, at_cost = false, share = false;
  double low = 0, high = 0;

  bool empty() const { return !any && !unassigned && !funded && !at_cost && !share; }
  std::string name() const {
    return unassigned ? "U" : funded ? "F" : at_cost ? "C" : share ? "P" : "?";
  }
};

States states_of(const Item& item) {
  const double slack = 0.51;  // a dollar's rounding, both values rounded
  States s;
  if (item.cost == 0 || (item.funded == 0 && item.assigned == 0)) return s;
  s.any = false;
  s.unassigned = item.assigned == 0;
  s.funded = std::fabs(item.assigned - item.funded) <= slack;
  s.at_cost = std::fabs(item.assigned - item.cost) <= slack && item.assigned > item.funded + slack;
  if (!s.unassigned && !s.funded && !s.at_cost && item.funded > 0) {
    s.share = true;
    s.low = (item.assigned - slack) / item.funded;
    s.high = (item.assigned + slack) / item.funded;
  }
  return s;
}

States both(const States& a, const States& b) {
  if (a.any) return b;
  if (b.any) return a;
  States s;
  s.any = false;
  s.unassigned = a.unassigned && b.unassigned;
  s.funded = a.funded && b.funded;
  s.at_cost = a.at_cost && b.at_cost;
  s.low = std::max(a.low, b.low);
  s.high = std::min(a.high, b.high);
  s.share = a.share && b.share && s.low <= s.high;
  return s;
}

struct Switch {
  int year;
  const char* number;
  const char* change;  // state before, ">", state from this year
};

// Each switch stands where a Part fixes the state on one side of it: the
// studies given in full, the quoted rows, the assigned-at-cost and
// above-fully-funded lines the 2001 and 2002 studies count, and the "0.0"
// assigned of 2021.
const Switch allowed_switches[] = {
      {2001, "20.000.01", "F>C"}, {2001, "20.000.02", "F>C"}, {2001, "20.000.04", "F>C"},
      {2001, "30.002.01", "F>C"}, {2001, "30.002.04", "F>C"}, {2001, "50.000.01", "F>C"},
      {2001, "50.000.03", "F>U"}, {2001, "50.000.05", "F>C"}, {2001, "50.000.08", "F>C"},
      {2001, "50.001.01", "F>C"}, {2001, "60.001.10", "F>C"}, {2001, "60.001.14", "F>C"},
      {2001, "60.001.15", "F>C"}, {2001, "60.003.06", "F>U"}, {2001, "60.004.01", "F>C"},
      {2001, "60.004.03", "F>C"}, {2001, "60.004.08", "F>P"}, {2001, "70.001.02", "F>C"},
      {2001, "70.002.03", "F>C"}, {2001, "70.005.01", "F>C"}, {2001, "80.000.01", "F>C"},
      {2001, "80.000.02", "F>C"}, {2001, "80.000.05", "F>C"}, {2001, "80.000.07", "F>C"},
      {2001, "95.002.05", "F>C"}, {2002, "10.000.03", "F>C"}, {2002, "10.000.04", "F>C"},
      {2002, "20.000.02", "C>F"}, {2002, "30.001.05", "F>C"}, {2002, "30.002.03", "F>C"},
      {2002, "40.000.08", "F>C"}, {2002, "40.000.09", "F>C"}, {2002, "50.000.01", "C>F"},
      {2002, "50.000.05", "C>F"}, {2002, "50.000.08", "C>F"}, {2002, "50.000.10", "F>P"},
      {2002, "50.001.01", "C>F"}, {2002, "60.001.15", "C>F"}, {2002, "60.004.08", "P>C"},
      {2002, "70.002.03", "C>F"}, {2002, "70.003.01", "F>C"}, {2002, "70.005.01", "C>F"},
      {2002, "80.000.02", "C>F"}, {2002, "80.000.05", "C>F"}, {2003, "10.000.03", "C>F"},
      {2003, "10.000.04", "C>F"}, {2003, "20.000.01", "C>F"}, {2003, "20.000.04", "C>F"},
      {2003, "30.001.05", "C>F"}, {2003, "30.002.01", "C>F"}, {2003, "30.002.03", "C>F"},
      {2003, "30.002.04", "C>F"}, {2003, "40.000.08", "C>F"}, {2003, "40.000.09", "C>F"},
      {2003, "50.000.10", "P>F"}, {2003, "60.001.10", "C>F"}, {2003, "60.001.14", "C>F"},
      {2003, "60.004.01", "C>F"}, {2003, "60.004.03", "C>F"}, {2003, "60.004.08", "C>F"},
      {2003, "70.001.02", "C>F"}, {2003, "70.003.01", "C>F"}, {2003, "80.000.01", "C>F"},
      {2003, "80.000.07", "C>F"}, {2003, "95.002.05", "C>F"}, {2004, "10.000.01", "F>U"},
      {2006, "40.000.10", "F>U"}, {2006, "60.001.09", "F>U"}, {2006, "60.001.16", "F>U"},
      {2006, "60.003.08", "F>U"}, {2006, "85.004.01", "P>P"}, {2007, "60.003.01", "F>U"},
      {2011, "90.000.01", "U>F"}, {2013, "10.000.01", "U>F"}, {2021, "50.001.01", "F>U"},
};

}  // namespace

TEST(Reserve_Funding_Test, ItemsKeepTheirFundingStateButForTheAllowedSwitches) {
  std::map<std::string, std::vector<Item>> by_number;
  for (const Item& item : all_items()) by_number[item.number].push_back(item);
  std::set<std::string> found, expected;
  for (const auto& entry : by_number) {
    States current;
    for (const Item& item : entry.second) {
      States now = states_of(item);
      States kept = both(current, now);
      if (kept.empty()) {
        found.insert(std::to_string(item.year) + " " + entry.first + " " + current.name() + ">" + now.name());
        kept = now;
      }
      current = kept;
    }
  }
  for (const Switch& s : allowed_switches)
    expected.insert(std::to_string(s.year) + " " + s.number + " " + s.change);
  EXPECT_EQ(found, expected);
}

TEST(Reserve_Funding_Test, FullyFundedIsTheCostOfTheLifeUsedUp) {
  // Given lines whose fully funded value stands off the rule, besides the
  // studies of 2000 and 2006 that are given in full.
  const std::set<std::pair<int, std::string>> given_off = {
      {2001, "20.000.01"}, {2001, "20.000.04"}, {2001, "100.000.01"}, {2002, "65.001.03"},
      {2004, "10.000.01"}, {2004, "65.002.01"}, {2004, "85.002.01"}, {2004, "60.005.01"},
      {2004, "97.000.02"}, {2007, "60.003.01"}, {2007, "80.000.06"}, {2007, "110.000.01"},
      {2008, "60.003.01"}, {2008, "110.000.01"}, {2009, "20.000.03"}, {2009, "60.003.01"},
      {2009, "90.000.01"}, {2010, "20.000.03"}, {2010, "60.003.01"}, {2010, "90.000.01"},
      {2010, "110.000.01"}, {2011, "65.002.04"}, {2012, "10.000.01"}, {2012, "30.001.01"},
      {2012, "40.000.03"}, {2012, "90.000.01"}, {2012, "90.000.02"}, {2013, "60.005.12"},
      {2014, "10.000.03"}, {2015, "40.000.01"}, {2015, "40.000.06"}, {2015, "65.002.02"},
      {2018, "90.000.01"}, {2018, "95.002.01"}, {2019, "30.003.01"}, {2019, "30.002.04"},
      {2019, "70.002.03"}, {2019, "100.000.01"}, {2020, "70.002.02"}, {2021, "30.001.03"},
      {2023, "60.001.20"},
  };
  int measured = 0;
  for (const Item& item : all_items()) {
    if (item.year == 2000 || item.year == 2006 || given_off.count({item.year, item.number})) continue;
    if (item.cost == 0 || item.use == 0 || item.use >= 90) continue;
    SCOPED_TRACE(std::to_string(item.year) + " " + item.number);
    const double rule = item.cost * (item.use - item.rem) / item.use;
    const double rounding = item.fields[6].find('.') == std::string::npos ? 0.5 : 0.005;
    // 2004 states a few cents above cost on lines whose life is out.
    if (item.year == 2004 && item.rem == 0 && item.funded > item.cost) {
      EXPECT_LT(item.funded - item.cost, 1.0);
    } else {
      EXPECT_NEAR(item.funded, rule, rounding + 1e-6);
    }
    ++measured;
  }
  EXPECT_GT(measured, 2000);
}
