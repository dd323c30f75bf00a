// The reserve-study forensic analysis around its comparison: the text form
// with its heading and summary, and the colon-separated form.
#include <initializer_list>
#include <string>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/money.h"
#include "core/number_text.h"
#include "core/text_fields.h"
#include "reports/forensic_support.h"
#include "reports/print.h"
#include "reports/print_csv.h"
#include "reports/rda_forensic.h"

namespace {

const std::string blanks_22 = blanks(22);
const std::string exceeds_limits = " exceeds CC&R limits";

// The issue codes; 27 among them is a count, not an issue.
const int first_issue_code = 9;
// Codes 9 to 30 are the 22 issue rows of rda_forensic_rows; issue_table and csv_summary list all
// of them, 27 included, while issue_total leaves 27 out.
const int last_issue_code = 30;
const int count_only_code = 27;

// No range check: code must lie in 0 to 30, the indexes of rda_forensic_rows.
const std::string& row(int code) { return rda_forensic_rows[static_cast<std::size_t>(code)]; }

std::string fixed_text(double value, int decimals) {
  std::string text;
  append_fixed(text, value, decimals);
  return text;
}

// Each title is padded on the right to 15 characters and joined by one blank, giving the same
// 16-character step as amount_line's money fields; the separator is empty before the first title
// so the indent alone leads, e.g. an indent of 38 and a title with seven leading blanks put its
// text at column 45.
std::string column_heading(const std::string& indent, std::initializer_list<const char*> titles) {
  std::string line = indent;
  const char* separator = "";
  for (const char* title : titles) {
    line += separator;
    append_left(line, title, 15);
    separator = " ";
  }
  return line + "\n";
}

// The two heading lines above the cost table.
const std::string cost_columns = column_heading(blanks(38), {"       Funded", "      Assigned"}) +
                                 column_heading(blanks_22, {"    Total Cost", "       value", "       Value"});

}  // namespace

// Hands the lookup to find_year_pair under this report's title with log_line as the logger; on
// false a study is missing, a line has been logged and callers use neither pointer.
bool RDA_Forensic_Report::find_years(int year, Asset_List*& earlier, Asset_List*& later) {
  return find_year_pair(*this, title(), year, log_line, earlier, later);
}

void RDA_Forensic_Report::text_report(int year, std::ostream& stream) {
  Asset_List* earlier = nullptr;
  Asset_List* later = nullptr;
  if (find_years(year, earlier, later)) text_comparison(*earlier, *later, stream);
}

void RDA_Forensic_Report::text_comparison(Asset_List& earlier, Asset_List& later, std::ostream& stream) {
  // For the scope's life the report's out points at stream, so write_line in the walk and in
  // text_summary reaches it; afterwards out goes back to what it was, which is why a later
  // csv_report writes nothing there.
  const Operation_Scope<std::ostream> scope(out, stream);
  PrintRDAText printer(column_widths, summary_only, rda_amount_columns, stream);
  printer.print_line(rda_forensic_banner + std::to_string(earlier.year()) + " to " + std::to_string(later.year()));
  printer.print_line(rda_forensic_column_titles);
  compare_years(printer, earlier, later);
  // The heading is composed in summary and printed at once, after the walk has printed its rows;
  // summary is cleared before text_summary because cost_lines appends to it.
  append_summary_heading(summary, earlier.year(), later.year(), title(), rate, inflation_row.cpi, error_band);
  printer.print_line(summary);
  summary.clear();
  text_summary(printer);
}

// Zero divisors are not guarded here: the stream's own texts of infinities
// and NaN are what this summary shows.
void RDA_Forensic_Report::text_summary(Print& printer) {
  // Cost table, counts and, when any issue was raised, the issue table build up in summary and go
  // out as one print; "No issues found" goes through write_line after it, so it reaches only the
  // report's stream.
  cost_lines();
  count_lines();
  if (issue_total() >= 1) issue_table();
  printer.print_line(summary);
  summary.clear();
  if (issue_total() < 1) write_line("No issues found");
}

void RDA_Forensic_Report::amount_line(const std::string& label, const Cost_Triple& amounts) {
  append_right(summary, label, 22);
  for (int c = 0; c < 3; ++c) {
    if (c != 0) summary += ' ';
    append_right(summary, money(amounts[c]), 15);
  }
  summary += '\n';
}

// Each field is 15 characters plus its percent sign with no separator, keeping amount_line's
// 16-character step; no line end here, the caller adds the verdict or the blank lines.
void RDA_Forensic_Report::percent_line(const Cost_Triple& percents) {
  append_right(summary, "percent difference", 22);
  for (int c = 0; c < 3; ++c) {
    append_right(summary, fixed_text(percents[c], 2), 15);
    summary += '%';
  }
}

// Percents divide element by element, against last year's totals in the first comparison and this
// year's in the second; e.g. this year 1100 against calculated 1130 gives -30 and -2.73%.
void RDA_Forensic_Report::cost_lines() {
  summary += cost_columns;
  amount_line("Last Year Costs", last_year_totals);
  amount_line("This Year Costs", this_year_totals);
  amount_line("Calculated Costs", calculated_totals);
  summary += "\n" + blanks_22 + "Comparing This Year Costs to Last Year Costs\n";
  const Cost_Triple to_last = this_year_totals - last_year_totals;
  amount_line("Difference", to_last);
  percent_line(to_last / last_year_totals * 100);
  // The cost column's year-over-year change less the rate in points: 1000 to 1100 at a rate of
  // 0.03 gives 10.00 - 3.00 = 7.00.
  const double cost_error = year_over_year_change() - rate * 100;
  // The blank goes on whether or not a verdict follows, so a line without one ends in a blank.
  summary += ' ';
  // Written as a negation so that a NaN cost error, from a last-year cost of 0, gets the verdict
  // too, as does one equal to the maximum.
  if (!(Report_Commands::get_max_cost_change() > cost_error)) summary += exceeds_limits;
  summary += "\n\n" + blanks_22 + "Comparing This Year Costs to Calculated Costs\n";
  const Cost_Triple to_calculated = this_year_totals - calculated_totals;
  amount_line("Difference", to_calculated);
  percent_line(to_calculated / this_year_totals * 100);
  summary += "\n\n";
}

// The code passed only picks the label: rows 0, 1, 8 and 5 are Total Assets, Total Issues,
// Unfunded Liability and Issues / Asset, written in that order.
void RDA_Forensic_Report::count_lines() {
  count_line(std::to_string(issue_counts[0]), 0);
  count_line(std::to_string(issue_total()), 1);
  count_line(money(unfunded_liability), 8);
  count_line(fixed_text(issues_per_asset(), 2), 5);
  summary += '\n';
}

void RDA_Forensic_Report::count_line(const std::string& value, int code) {
  append_right(summary, value, 13);
  summary += "   " + row(code) + "\n";
}

// In summary output every code is listed, zeros included. The share is a
// float, as it has always been computed.
void RDA_Forensic_Report::issue_table() {
  summary += "number    %   Description \n";
  // A share is the count over all assets, e.g. 1 of 3 gives 33.33; 100.00 needs six characters,
  // shows whole and widens its line by one.
  for (int code = first_issue_code; code <= last_issue_code; ++code) {
    const int count = issue_counts[code];
    if (count == 0 && !summary_only) continue;
    const float share = static_cast<float>(count) / static_cast<float>(issue_counts[0]);
    append_right(summary, std::to_string(count), 4);
    summary += ' ';
    append_right(summary, fixed_text(share * 100, 2), 5);
    summary += "%   " + row(code) + "\n";
  }
}

// Every issue raised, the added and deleted assets of the tails included.
int RDA_Forensic_Report::issue_total() const {
  // Codes 0 to 8 are summary rows, not counters; e.g. one new, one deleted, one deferred and one
  // unchanged cost give 4.
  int total = 0;
  for (int code = first_issue_code; code <= last_issue_code; ++code)
    if (code != count_only_code) total += issue_counts[code];
  return total;
}

// Double division: 4 issues over 3 assets gives 1.33; 0 assets gives NaN or infinity, printed as
// it comes.
double RDA_Forensic_Report::issues_per_asset() const {
  return static_cast<double>(issue_total()) / issue_counts[0];
}

double RDA_Forensic_Report::year_over_year_change() const {
  return (this_year_totals[0] / last_year_totals[0] - 1) * 100;
}

// The issue texts of the comparison go to no stream in this form.
std::vector<std::string>* RDA_Forensic_Report::csv_report(int year) {
  Asset_List* earlier = nullptr;
  Asset_List* later = nullptr;
  if (!find_years(year, earlier, later)) return nullptr;
  PrintRDACSV printer(true, 3, 8);
  rate = inflation_row.rda;
  // No stream is set here, so the walk's issue texts go nowhere; only what the printer takes ends
  // up in the lines, and the caller owns a non-null result.
  compare_years(printer, *earlier, *later);
  csv_summary(printer);
  return printer.lines();
}

void RDA_Forensic_Report::csv_summary(Print& printer) {
  // In order: total assets, total issues, this year's three totals, unfunded liability, issues per
  // asset, percent deferred, year-over-year change, then one count and percent line per code 9 to
  // 30; each field's own colon plus one more gives "3::".
  printer.print_line(count_field(issue_counts[0]) + ":");
  printer.print_line(count_field(issue_total()) + ":");
  for (int c = 0; c < 3; ++c) printer.print_line(amount_field(this_year_totals[c]) + ":");
  printer.print_line(amount_field(unfunded_liability) + ":");
  printer.print_line(amount_field(issues_per_asset()) + ":");
  // Deferred maintenance over assets to be maintained: 1 of 1 gives 100.00; none to be maintained
  // gives NaN.
  printer.print_line(amount_field(static_cast<double>(issue_counts[25]) / issue_counts[27] * 100) + ":");
  printer.print_line(amount_field(year_over_year_change()) + ":");
  for (int code = first_issue_code; code <= last_issue_code; ++code)
    printer.print_line(count_percent_fields(issue_counts[code], issue_counts[0]));
}

std::string RDA_Forensic_Report::count_field(int n) { return std::to_string(n) + ":"; }

std::string RDA_Forensic_Report::amount_field(double x) { return fixed_text(x, 2) + ":"; }

// 7 of 118 gives "7:5.93:"; a total of 0 puts NaN or infinity in the percent.
std::string RDA_Forensic_Report::count_percent_fields(int n, int total) {
  return std::to_string(n) + ":" + amount_field(static_cast<double>(n) / total * 100);
}
