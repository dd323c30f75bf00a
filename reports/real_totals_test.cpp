// The subtotals and totals of every yearly report of the embedded documents,
// raw and under standard names, checked against the amounts the report
// itself shows above them: a reader adding up a page gets the printed sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/canonized_reports.h"
#include "reports/raw_reports.h"
#include "reports/report_test_support.h"

namespace {

// One line of a text report, read back as a reader sees it.
struct Shown_Row {
  enum Kind { OTHER, CATEGORY, SUBCATEGORY, ITEM, SUBTOTAL, TOTAL };
  Kind kind = OTHER;
  std::string number;  // headings and items
  std::string name;    // the heading's name, or the closing row's label
  std::vector<double> amounts;
};

bool is_money(const std::string& token) { return token.size() > 1 && token[0] == '$'; }

double money_value(std::string token) {
  std::string digits;
  for (char c : token.substr(1))
    if (c != ',') digits += c;
  return std::strtod(digits.c_str(), nullptr);
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes up to `columns` money fields off the end of the line, in order.
std::string take_amounts(std::string line, int columns, std::vector<double>& amounts) {
  std::vector<double> reversed;
  for (int i = 0; i < columns; ++i) {
    line.erase(line.find_last_not_of(' ') + 1);
    const std::size_t blank = line.rfind(' ');
    const std::string token = blank == std::string::npos ? line : line.substr(blank + 1);
    if (!is_money(token)) break;
    reversed.push_back(money_value(token));
    line = blank == std::string::npos ? "" : line.substr(0, blank);
  }
  amounts.assign(reversed.rbegin(), reversed.rend());
  return line;
}

// Rows with a number have it right in the first ten columns and a blank
// after it; the closing rows have their label right before " Subtotal" or
// " Total".
Shown_Row read_row(const std::string& line, int columns) {
  Shown_Row row;
  const std::string rest = take_amounts(line, columns, row.amounts);
  const std::string number = line.size() > 10 && line[10] == ' ' ? trimmed(line.substr(0, 10)) : "";
  if (!number.empty() && number.find_first_not_of("0123456789.") == std::string::npos) {
    const std::size_t dots = static_cast<std::size_t>(std::count(number.begin(), number.end(), '.'));
    row.kind = dots == 0 ? Shown_Row::CATEGORY : dots == 1 ? Shown_Row::SUBCATEGORY : Shown_Row::ITEM;
    row.number = number;
    row.name = trimmed(rest.substr(std::min(rest.size(), std::size_t{11})));
    return row;
  }
  const std::string label = trimmed(rest);
  for (const auto& [suffix, kind] : {std::pair<std::string, Shown_Row::Kind>{" Subtotal", Shown_Row::SUBTOTAL},
                                     std::pair<std::string, Shown_Row::Kind>{" Total", Shown_Row::TOTAL}}) {
    if (label.size() > suffix.size() && label.compare(label.size() - suffix.size(), suffix.size(), suffix) == 0 &&
        static_cast<int>(row.amounts.size()) == columns) {
      row.kind = kind;
      row.name = trimmed(label.substr(0, label.size() - suffix.size()));
      return row;
    }
  }
  row.amounts.clear();
  return row;
}

bool is_heading(const Shown_Row& row) { return row.kind == Shown_Row::CATEGORY || row.kind == Shown_Row::SUBCATEGORY; }
bool is_shown_amount(const Shown_Row& row) { return row.kind == Shown_Row::ITEM || (is_heading(row) && !row.amounts.empty()); }

// The report's rows from its first heading on.
std::vector<Shown_Row> read_report(const std::string& text, int columns) {
  std::vector<Shown_Row> rows;
  for (const std::string& line : lines_of(text)) {
    Shown_Row row = read_row(line, columns);
    if (rows.empty() && !is_heading(row)) continue;
    rows.push_back(row);
  }
  return rows;
}

// The sums of the amounts a report shows, row range by row range.
class Shown_Sums {
 public:
  Shown_Sums(const std::vector<Shown_Row>& rows, int columns) : columns_(columns) {
    std::vector<double> sum(static_cast<std::size_t>(columns), 0.0);
    prefix_.push_back(sum);
    counts_.push_back(0);
    for (const Shown_Row& row : rows) {
      const bool shown = is_shown_amount(row);
      for (std::size_t i = 0; shown && i < row.amounts.size(); ++i) sum[i] += row.amounts[i];
      prefix_.push_back(sum);
      counts_.push_back(counts_.back() + (shown ? 1 : 0));
    }
  }
  // The sums of the rows from `first` up to before `last`.
  std::vector<double> between(std::size_t first, std::size_t last) const {
    std::vector<double> sum(static_cast<std::size_t>(columns_));
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = prefix_[last][i] - prefix_[first][i];
    return sum;
  }
  // Each shown amount is rounded to the cent, so many of them may sum a
  // few cents away from their printed total.
  double tolerance(std::size_t first, std::size_t last) const {
    return 0.005 * static_cast<double>(counts_[last] - counts_[first] + 1);
  }

 private:
  int columns_;
  std::vector<std::vector<double>> prefix_;
  std::vector<int> counts_;
};

struct Totals_Case {
  const char* report_name;
  std::unique_ptr<OReport> report;
  Document_List* documents;
  int columns;
  bool budget_kind;  // revenue and expense headings
};

class Real_Totals_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
  }
  void TearDown() override { reset_stores(); }
};

bool same_amounts(const std::vector<double>& a, const std::vector<double>& b, double tolerance) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > tolerance) return false;
  return true;
}

std::string shown(const std::vector<double>& amounts) {
  std::ostringstream text;
  for (double amount : amounts) text << std::fixed << std::setprecision(2) << amount << " ";
  return text.str();
}

// The amounts shown in rows numbered below 600.000.00 (revenue) or from it
// up (expense), before row `last`.
std::vector<double> section_sum(const std::vector<Shown_Row>& rows, std::size_t last, bool expense, int columns) {
  std::vector<double> sum(static_cast<std::size_t>(columns), 0.0);
  for (std::size_t i = 0; i < last; ++i) {
    if (!is_shown_amount(rows[i]) || (std::atoi(rows[i].number.c_str()) >= 600) != expense) continue;
    for (std::size_t k = 0; k < rows[i].amounts.size(); ++k) sum[k] += rows[i].amounts[k];
  }
  return sum;
}

// The index of the last heading before row `last` (of the given name, when
// one is given), or rows.size() when there is none.
std::size_t heading_before(const std::vector<Shown_Row>& rows, std::size_t last, bool categories_only,
                           const std::string& name) {
  for (std::size_t i = last; i-- > 0;) {
    if (!is_heading(rows[i]) || (categories_only && rows[i].kind != Shown_Row::CATEGORY)) continue;
    if (name.empty() || rows[i].name == name) return i;
  }
  return rows.size();
}

// Checks every closing row of one report against the rows above it; the
// labels of the closing rows, in order.
std::vector<std::string> check_report(const std::vector<Shown_Row>& rows, int columns, const std::string& where) {
  const Shown_Sums sums(rows, columns);
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Shown_Row& row = rows[i];
    if (row.kind != Shown_Row::SUBTOTAL && row.kind != Shown_Row::TOTAL) continue;
    labels.push_back(row.name);
    std::vector<double> expected;
    std::size_t first = 0;
    if (row.kind == Shown_Row::TOTAL && row.name == "Grand") {
      expected = sums.between(0, i);
    } else if (row.kind == Shown_Row::TOTAL && (row.name == "Revenue" || row.name == "Expense")) {
      expected = section_sum(rows, i, row.name == "Expense", columns);
    } else if (row.kind == Shown_Row::TOTAL && row.name == "Excess(deficiency)") {
      expected = section_sum(rows, i, false, columns);
      const std::vector<double> expense = section_sum(rows, i, true, columns);
      for (std::size_t k = 0; k < expected.size(); ++k) expected[k] -= expense[k];
    } else {
      // A subtotal closes the rows since the heading above it and carries
      // its name; a category total those since its category heading.
      const bool subtotal = row.kind == Shown_Row::SUBTOTAL;
      first = heading_before(rows, i, !subtotal, subtotal ? "" : row.name);
      if (first == rows.size()) {
        ADD_FAILURE() << where << ": no heading for \"" << row.name << "\" at row " << i;
        continue;
      }
      if (subtotal) {
        EXPECT_EQ(rows[first].name, row.name) << where << " row " << i;
      }
      expected = sums.between(first, i);
    }
    EXPECT_TRUE(same_amounts(row.amounts, expected, sums.tolerance(first, i)))
        << where << ": " << row.name << (row.kind == Shown_Row::TOTAL ? " Total " : " Subtotal ") << shown(row.amounts)
        << "but the rows above it add up to " << shown(expected);
  }
  return labels;
}

bool has_both_sections(const Asset_List& document) {
  bool below = false;
  bool above = false;
  for (const Asset* asset : *document.assets()) (asset->category_id() >= pack_asset_id("600.000.00") ? above : below) = true;
  return below && above;
}

}  // namespace

// Every year document of each kind, through the report's own text
// operation, so that years no --Year reaches are checked as well.
TEST_F(Real_Totals_Test, EverySubtotalAndTotalAddsUpTheRowsAboveIt) {
  Totals_Case cases[] = {
      {"raw audited", std::make_unique<Audited_Report>(false), audited_documents, 3, true},
      {"raw budget", std::make_unique<Unaudited_Report>(false), unaudited_documents, 1, true},
      {"raw reserve study", std::make_unique<RDA_Cat_Report>(false), rda_documents, 3, false},
      {"standard audited", std::make_unique<Audited_Canonized_Report>(false), audited_documents, 3, true},
      {"standard budget", std::make_unique<Unaudited_Canonized_Report>(false), unaudited_documents, 1, true},
      {"standard reserve study", std::make_unique<RDA_Canonized_Report>(false), rda_documents, 3, false},
  };
  for (Totals_Case& c : cases) {
    ASSERT_FALSE(c.documents->empty()) << c.report_name;
    for (const Asset_List* document : *c.documents) {
      const int year = c.report->heading_year(document->year());
      const std::string where = std::string(c.report_name) + " " + std::to_string(year);
      std::ostringstream out;
      {
        Output_Capture quiet;
        c.report->text_report(year, out);
      }
      const std::vector<Shown_Row> rows = read_report(out.str(), c.columns);
      const std::vector<std::string> labels = check_report(rows, c.columns, where);
      ASSERT_GE(labels.size(), 2u) << where;
      // Both sections close with their own totals and the excess; a
      // document without them ends with a grand total.
      const bool sections = c.budget_kind && (c.report->report_year_offset() == 0 || has_both_sections(*document));
      const std::vector<std::string> ending(labels.end() - (sections ? 2 : 1), labels.end());
      if (sections) {
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "Revenue"), 1) << where;
        EXPECT_EQ(ending, (std::vector<std::string>{"Expense", "Excess(deficiency)"})) << where;
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "Grand"), 0) << where;
      } else {
        EXPECT_EQ(ending, std::vector<std::string>{"Grand"}) << where;
      }
    }
  }
}
