#ifndef REPORTS_BUDGET_ANALYSIS_H_
#define REPORTS_BUDGET_ANALYSIS_H_

#include <ostream>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/cost_triple.h"
#include "core/stores.h"

class Forensic_Report;
class OReport;
class Print;

// The issue table of the budget analysis; the issue code is the index.
extern const std::vector<std::string> budget_analysis_rows;

// Compares the owner's year document of one year with the next one, asset
// by asset in number order: assets added or deleted, amounts that moved
// more than the year's inflation plus or minus the band, amounts that did
// not move. Sums revenue and expense of both years and closes with a
// summary and a table of issue counts. The settings (band test, row, title)
// and the owner (documents, title) are not owned. Sorts both documents.
class Budget_Analysis {
 public:
  // Copies the rate, band and inflation row the settings hold now. Budgets
  // carry one amount, in the operating column: with `fund_total` the
  // summary's Total column is the sum of the two fund columns.
  Budget_Analysis(Forensic_Report& settings, OReport& owner, bool fund_total = false);

  // The text analysis of year and year + 1; an error line when one is missing.
  void print_text(int year, std::ostream& out);
  // The colon-separated analysis in a new vector the caller owns; null,
  // after a log line, when a year is missing.
  std::vector<std::string>* csv_lines(int year);
  // The titles of the lines of the colon-separated summary (not the caller's).
  const std::vector<std::string>* row_titles() const { return &budget_analysis_rows; }
  const std::string* csv_header() const { return nullptr; }

  void analyse(Asset_List& earlier, Asset_List& later, std::ostream& out);
  // The merge of the two documents by asset number; it starts the counts
  // and totals from zero.
  void compare_years(Print& printer, Asset_List& earlier, Asset_List& later);
  void text_summary(Print& printer, int year);
  void csv_summary(Print& printer);

  int issue_count(int code) const { return issue_counts[code]; }
  // Index 0 revenue, 1 expense.
  const Cost_Triple& last_year_total(int section) const { return last_year_totals[section]; }
  const Cost_Triple& this_year_total(int section) const { return this_year_totals[section]; }

 private:
  void compare_pair(Print& printer, Asset* a, Asset* b);
  void compare_component(double old_amount, double new_amount, int c, std::vector<std::string>& issues);
  void one_sided(Print& printer, Asset* asset, int code, Cost_Triple& total);
  void section_heading(Print& printer, int section);
  void raise(int code, const std::string& text, std::vector<std::string>& issues);
  void amount_lines(const char* label, int year, const Cost_Triple& first, const Cost_Triple& second);
  // The three amounts, a blank between each two.
  void amount_fields(const Cost_Triple& amounts);
  void count_table();
  // The totals as the summary shows them.
  Cost_Triple shown(const Cost_Triple& totals) const;

  double rate;
  int issue_counts[17] = {};
  Forensic_Report* settings;
  OReport* owner;
  std::string summary;  // the heading or summary lines being composed
  Cost_Triple last_year_totals[2];
  Cost_Triple this_year_totals[2];
  double error_band;
  Inflation_Rate inflation_row;
  int printed_section = -1;  // the section whose heading was printed last
  bool fund_total;
};

#endif  // REPORTS_BUDGET_ANALYSIS_H_
