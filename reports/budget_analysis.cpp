/*
 * Compares the owner's document of one year with the next year's, asset by asset, and writes the
 * result as a text report or as colon-separated lines. compare_years sorts both documents and
 * merges them by asset number. one_sided reports an asset that only one year holds, and
 * compare_pair checks the three amounts of an asset both years hold against the band. Both feed
 * issue_counts and the revenue and expense totals of each year. text_summary, count_table and
 * csv_summary only read those counts and totals, so they need a compare_years first. summary is a
 * scratch string that each printing step fills and then clears.
 */
#include "reports/budget_analysis.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/logging.h"
#include "core/money.h"
#include "core/name_record.h"
#include "core/text_fields.h"
#include "reports/forensic_report.h"
#include "reports/forensic_support.h"
#include "reports/oreport.h"
#include "reports/report_fsm.h"
#include "reports/print.h"
#include "reports/print_csv.h"

// The index is the issue code. Codes 0 to 2 are the colon-separated revenue - expense rows. 3 and
// 4 are the asset and issue counters, 5 and 6 the one-sided assets, and 7 to 12 the
// too-high/too-low pairs of the operating, replacement and total columns. 13 to 16 are the
// unchanged codes.
const std::vector<std::string> budget_analysis_rows = {
    "Revenue - Expense",
    "Revenue",
    "Expense",
    "Total Assets",
    "Total Issues",
    "Added Asset(s)",
    "Deleted Asset(s)",
    "Operating fund too high",
    "Operating fund too low",
    "Replacement fund too high",
    "Replacement fund too low",
    "Cost too high",
    "Cost too low",
    "Total costs unchanged",
    "Operating costs unchanged",
    "Replacement costs unchanged",
    "Totals costs unchanged",
};

namespace {

// Only the codes chosen by name are listed here. The others are computed, as 7 + 2 * c or 14 + c.
enum Code { total_assets = 3, total_issues = 4, added = 5, deleted = 6, all_unchanged = 13 };

const char* const section_names[2] = {"Revenue", "Expense"};
const std::string budget_analysis_columns =
    blanks(28) + "Operating" + blanks(6) + "Replacement\n" + blanks(30) + "Fund" + blanks(12) + "Fund" +
    blanks(11) + "Total";
const std::string comparison_heading = blanks(33) + "Comparing revenue - expense";

// 600.000.00 and every number above it are expenses.
int section_of(const Asset* asset) {
  return asset->id() >= expense_heading_id ? 1 : 0;
}

// Headings are passed over; an audited line booked on a subcategory number
// carries amounts and is compared like an item.
bool is_compared(Asset* asset) {
  if (asset->is_item()) return true;
  // dynamic_cast yields null for any other kind of asset, so a subcategory line is compared only
  // when it comes from an audited document.
  return asset->is_subcategory() && dynamic_cast<Audited_Asset*>(asset) != nullptr;
}

// Truncation that stays defined for amounts no int can hold.
int truncated(double value) {
  // Casting a NaN or an out-of-range double to int is undefined, so those cases are clamped first.
  // For example, 3e9 gives INT_MAX.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// Measured against the size of last year's figure, so that a deficit that
// deepens reads as a fall and one that shrinks as a rise.
double percent_change(double last_year, double this_year) {
  // For example, -1,000 to -500 gives +50 and 900 to 800 gives -11.11. When last year is zero the
  // quotient is infinite or NaN. The text summary passes that same zero to ratio_text as its base,
  // and the tests then show n/a.
  return (this_year - last_year) / std::fabs(last_year) * 100;
}

std::string csv_cell(int count, int base) {
  // The count, then its share of base in percent, each followed by a colon. For example, 900
  // against 800 gives "900:112.50:".
  return std::to_string(count) + ":" + ratio_text(count / static_cast<double>(base) * 100, base, 2) + ":";
}

}  // namespace

Budget_Analysis::Budget_Analysis(Forensic_Report& settings, OReport& owner, bool fund_total)
    : rate(settings.get_inflation_row().rda),
      settings(&settings),
      owner(&owner),
      error_band(settings.get_error_band()),
      inflation_row(settings.get_inflation_row()),
      fund_total(fund_total) {}

void Budget_Analysis::print_text(int year, std::ostream& out) {
  Asset_List* earlier = nullptr;
  Asset_List* later = nullptr;
  // When either year is missing, find_year_pair logs through log_error and nothing is written to
  // out.
  if (find_year_pair(*owner, settings->title(), year, log_error, earlier, later)) analyse(*earlier, *later, out);
}

void Budget_Analysis::analyse(Asset_List& earlier, Asset_List& later, std::ostream& out) {
  PrintText printer(report_column_widths, OReport::is_summary_only(), 3, out);
  printer.print_line(budget_banner_association + budget_banner_indent + owner->title() + "\n" + budget_banner_for +
                     std::to_string(earlier.year()) + " to " + std::to_string(later.year()));
  // The comparison blocks come before the heading block. The summary is cleared after printing
  // because text_summary appends to the same string.
  compare_years(printer, earlier, later);
  append_summary_heading(summary, earlier.year(), later.year(), settings->title(), rate, inflation_row.cpi,
                         error_band);
  printer.print_line(summary);
  summary.clear();
  text_summary(printer, earlier.year());
}

// A merge by asset number: it runs until both documents are used up and
// takes the section from each number, so an asset both years hold is always
// compared with its counterpart.
void Budget_Analysis::compare_years(Print& printer, Asset_List& earlier, Asset_List& later) {
  std::vector<Asset*>& a = *earlier.assets();
  std::vector<Asset*>& b = *later.assets();
  // The merge below needs both lists in ascending id order. The sort reorders the callers'
  // documents in place.
  std::sort(a.begin(), a.end(), asset_id_less);
  std::sort(b.begin(), b.end(), asset_id_less);
  // The counts, totals and printed heading are reset on every call, so one analysis can compare
  // several pairs.
  std::fill(std::begin(issue_counts), std::end(issue_counts), 0);
  for (int section = 0; section < 2; ++section) last_year_totals[section] = this_year_totals[section] = zero_amounts;
  printed_section = -1;
  std::size_t i = 0;
  std::size_t j = 0;
  // A trace: earlier {05, 06} and later {01, 05} give 01 added (01 < 05), then the pair 05, then
  // 06 deleted once the later list is used up.
  while (i < a.size() || j < b.size()) {
    // The j == b.size() test comes first, so b[j] is never read past its end. An earlier id that
    // is smaller means that asset is gone the next year.
    if (j == b.size() || (i < a.size() && a[i]->id() < b[j]->id())) {
      one_sided(printer, a[i], deleted, last_year_totals[section_of(a[i])]);
      ++i;
    } else if (i == a.size() || b[j]->id() < a[i]->id()) {
      one_sided(printer, b[j], added, this_year_totals[section_of(b[j])]);
      ++j;
    } else {
      // The ids are equal here, so both indices advance together.
      compare_pair(printer, a[i++], b[j++]);
    }
  }
}

void Budget_Analysis::one_sided(Print& printer, Asset* asset, int code, Cost_Triple& total) {
  // A one-sided asset counts as an issue but not toward total_assets. A deleted asset's amounts
  // join last year's totals and an added asset's join this year's.
  ++issue_counts[code];
  ++issue_counts[total_issues];
  total += asset->amounts();
  section_heading(printer, section_of(asset));
  printer.print_line(asset->standard_report_line());
  // The block ends with the row and the section name, such as "Added Asset(s) Expense", and is
  // printed even in summary output.
  printer.print_line(budget_analysis_rows[code] + " " + section_names[section_of(asset)] + "\n");
}

// Before the first block of any kind in a section, so that every block
// stands under its own section. Summary output has no headings: its added
// and deleted blocks name their section on their last line.
void Budget_Analysis::section_heading(Print& printer, int section) {
  // Summary output never prints a heading. Otherwise a heading is printed only when the section
  // changes from the last one printed.
  if (OReport::is_summary_only() || printed_section == section) return;
  printer.print_line(section_names[section]);
  printed_section = section;
}

void Budget_Analysis::raise(int code, const std::string& text, std::vector<std::string>& issues) {
  ++issue_counts[code];
  ++issue_counts[total_issues];
  issues.push_back(text);
}

// The later year's line comes first, then the earlier one's, then the issues.
void Budget_Analysis::compare_pair(Print& printer, Asset* a, Asset* b) {
  // Only the earlier asset's kind is checked. A skipped pair adds nothing to the counts or totals.
  if (!is_compared(a)) return;
  const int section = section_of(a);
  const Cost_Triple& fa = a->amounts();
  const Cost_Triple& fb = b->amounts();
  // Totals and the asset count are taken before any issue test, so quiet pairs and summary output
  // still count toward them.
  last_year_totals[section] += fa;
  this_year_totals[section] += fb;
  ++issue_counts[total_assets];
  std::vector<std::string> issues;
  // When all three amounts are equal, the single code 13 replaces the per-column checks. So 0:0:0
  // against 0:0:0 gives "Total costs unchanged".
  if (fa == fb) {
    raise(all_unchanged, budget_analysis_rows[all_unchanged], issues);
  } else {
    for (int c = 0; c < 3; ++c) compare_component(fa[c], fb[c], c, issues);
  }
  // In summary output, or when there are no issues, no block is printed, and the section heading
  // waits for a later block.
  if (OReport::is_summary_only() || issues.empty()) return;
  section_heading(printer, section);
  printer.print_line(b->standard_report_line());
  printer.print_line(a->standard_report_line());
  for (const std::string& issue : issues) printer.print_line(issue);
  printer.print_line("");
}

void Budget_Analysis::compare_component(double old_amount, double new_amount, int c,
                                        std::vector<std::string>& issues) {
  if (old_amount == new_amount) {
    // An unchanged zero is not an issue. 700:300:1000 to 700:300:1050 raises codes 14 and 15 for
    // the two unchanged columns, and the total column goes on to the band test.
    if (old_amount != 0) raise(14 + c, budget_analysis_rows[static_cast<std::size_t>(14 + c)], issues);
    return;
  }
  // band_check gives the sign of the move outside the band, and 0 when the amounts stay within it.
  const int moved = settings->band_check(old_amount, new_amount, rate);
  if (moved == 0) return;
  // For example, c = 1 with moved > 0 gives 9, "Replacement fund too high". The difference is new
  // minus old, so 1,000 to 900 reads "$-100.00".
  const int code = moved < 0 ? 8 + 2 * c : 7 + 2 * c;
  raise(code, budget_analysis_rows[static_cast<std::size_t>(code)] + " difference is " + money(new_amount - old_amount),
        issues);
}

void Budget_Analysis::amount_lines(const char* label, int year, const Cost_Triple& first, const Cost_Triple& second) {
  const Cost_Triple* amounts[2] = {&first, &second};
  for (int k = 0; k < 2; ++k) {
    // The first row is labelled year and the second year + 1.
    summary += label;
    append_right(summary, std::to_string(year + k), 4);
    amount_fields(*amounts[k]);
    summary += '\n';
  }
}

void Budget_Analysis::amount_fields(const Cost_Triple& amounts) {
  for (int c = 0; c < 3; ++c) {
    if (c != 0) summary += ' ';
    append_right(summary, money(amounts[c]), 15);
  }
}

Cost_Triple Budget_Analysis::shown(const Cost_Triple& totals) const {
  Cost_Triple amounts = totals;
  // For budgets, which fill only the operating column, an operating 1,000 with replacement 0 gives
  // a Total of 1,000.
  if (fund_total) amounts[2] = totals[0] + totals[1];
  return amounts;
}

void Budget_Analysis::text_summary(Print& printer, int year) {
  // Index 0 is the earlier year and 1 the later one, each as shown.
  const Cost_Triple revenue[2] = {shown(last_year_totals[0]), shown(this_year_totals[0])};
  const Cost_Triple expense[2] = {shown(last_year_totals[1]), shown(this_year_totals[1])};
  // dA is last year's revenue - expense and dB this year's. For example, 1,000 - 100 = 900 and
  // 1,020 - 102 = 918.
  const Cost_Triple dA = revenue[0] - expense[0];
  const Cost_Triple dB = revenue[1] - expense[1];
  summary += budget_analysis_columns + "\n";
  amount_lines("Revenue            ", year, revenue[0], revenue[1]);
  summary += '\n';
  amount_lines("Expense            ", year, expense[0], expense[1]);
  summary += '\n';
  amount_lines("revenue - expense  ", year, dA, dB);
  summary += "\n" + comparison_heading + "\n" + budget_analysis_columns + "\n";
  // The Difference row is dB - dA, so 900 to 918 gives $18.00.
  append_right(summary, "Difference", 23);
  amount_fields(dB - dA);
  summary += '\n';
  append_right(summary, "percent difference", 23);
  for (int c = 0; c < 3; ++c) {
    // The change is measured against dA[c], which is also the base ratio_text gets. 900 to 918
    // gives 2.00%.
    append_right(summary, ratio_text(percent_change(dA[c], dB[c]), dA[c], 2), 15);
    summary += '%';
  }
  summary += "\n\nTotal Assets " + std::to_string(issue_counts[total_assets]) + "\nTotal Issues " +
             std::to_string(issue_counts[total_issues]) + "\n";
  printer.print_line(summary);
  summary.clear();
  // With no issues the count table is left out.
  if (issue_counts[total_issues] == 0) {
    printer.print_line("No issues found");
    return;
  }
  count_table();
  printer.print_line(summary);
  summary.clear();
}

// In summary output every code is listed, zeros included.
void Budget_Analysis::count_table() {
  const int assets = issue_counts[total_assets];
  summary += "Issues/Asset ";
  // Issues per compared asset. For example, 6 issues over 3 assets gives 2.00. With no compared
  // asset the base is 0, and the tests show n/a.
  append_ratio(summary, issue_counts[total_issues] / static_cast<double>(assets), assets, 2);
  summary += "\n\ncount      %   Description \n";
  // Codes 5 to 16. The asset and issue totals were already printed above.
  for (int code = added; code < 17; ++code) {
    const int count = issue_counts[code];
    if (count == 0 && !OReport::is_summary_only()) continue;
    append_right(summary, std::to_string(count), 5);
    summary += ' ';
    // Each count as a share of the compared assets, so 1 of 3 gives 33.33.
    append_right(summary, ratio_text(count / static_cast<double>(assets) * 100, assets, 2), 5);
    summary += "%   " + budget_analysis_rows[static_cast<std::size_t>(code)] + "\n";
  }
}

std::vector<std::string>* Budget_Analysis::csv_lines(int year) {
  Asset_List* earlier = nullptr;
  Asset_List* later = nullptr;
  // A missing year is logged through log_line here, not log_error, and yields null.
  if (!find_year_pair(*owner, settings->title(), year, log_line, earlier, later)) return nullptr;
  PrintRDACSV printer(OReport::is_summary_only(), 3, 5);
  compare_years(printer, *earlier, *later);
  csv_summary(printer);
  return printer.lines();
}

// Codes 0 to 2 hold this year's revenue - expense of the total, operating
// and replacement columns; each line shows them against last year's.
void Budget_Analysis::csv_summary(Print& printer) {
  const Cost_Triple t0 = this_year_totals[0] - this_year_totals[1];
  const Cost_Triple t1 = last_year_totals[0] - last_year_totals[1];
  // Truncated to int because the counts array is reused to hold the amounts.
  issue_counts[0] = truncated(t0[2]);
  issue_counts[1] = truncated(t0[0]);
  issue_counts[2] = truncated(t0[1]);
  printer.print_line(csv_cell(issue_counts[0], truncated(t1[2])));
  printer.print_line(csv_cell(issue_counts[1], truncated(t1[0])));
  printer.print_line(csv_cell(issue_counts[2], truncated(t1[1])));
  // Codes 3 to 16 are all shown against the compared-asset count, so with the three rows above
  // there are 17 lines in all.
  for (int code = total_assets; code < 17; ++code) printer.print_line(csv_cell(issue_counts[code], issue_counts[total_assets]));
}
