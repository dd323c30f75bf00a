// The reserve-study forensic analysis around its comparison: the text form
// with its heading and summary, and the colon-separated form.
#include <iomanip>
#include <locale>
#include <sstream>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/money.h"
#include "reports/forensic_report.h"
#include "reports/print.h"
#include "reports/print_csv.h"
#include "reports/rda_forensic.h"

namespace {

const std::string blanks_22(22, ' ');
const std::string exceeds_limits = " exceeds CC&R limits";

// The codes whose counts make up the issue total.
const int total_codes[] = {11, 12, 18, 19, 20, 21, 23, 24, 25, 28, 29, 30};

const std::string& row(int code) { return rda_forensic_rows[static_cast<std::size_t>(code)]; }

}  // namespace

bool RDA_Forensic_Report::find_years(int year, Asset_List*& earlier, Asset_List*& later) {
  return find_year_pair(*this, title(), year, log_line, earlier, later);
}

void RDA_Forensic_Report::text_report(int year, std::ostream& stream) {
  Asset_List* earlier = nullptr;
  Asset_List* later = nullptr;
  if (find_years(year, earlier, later)) text_comparison(*earlier, *later, stream);
}

void RDA_Forensic_Report::text_comparison(Asset_List& earlier, Asset_List& later, std::ostream& stream) {
  out = &stream;
  PrintRDAText printer(column_widths, summary_only, 3, stream);
  printer.print_line(rda_forensic_banner + std::to_string(earlier.year()) + " to " + std::to_string(later.year()));
  printer.print_line(rda_forensic_column_titles);
  compare_years(printer, earlier, later);
  heading_lines(earlier.year(), later.year());
  printer.print_line(text_buffer.str());
  text_buffer.str("");
  text_summary(printer);
}

void RDA_Forensic_Report::heading_lines(int earlier_year, int later_year) {
  text_buffer << std::defaultfloat << std::setprecision(3);
  text_buffer << "\f " << earlier_year << " - " << later_year << " " << title() << " Analysis Summary\n";
  text_buffer << "     Estimated inflation  " << rate * 100 << "%\n";
  text_buffer << "     Consumer Price Index " << inflation_row.cpi * 100 << "%\n";
  text_buffer << "     Error band +/- " << error_band * 100 << "%\n";
}

// Zero divisors are not guarded here: the stream's own texts of infinities
// and NaN are what this summary shows.
void RDA_Forensic_Report::text_summary(Print& printer) {
  cost_lines();
  count_lines();
  if (issue_total() >= 1) issue_table();
  printer.print_line(text_buffer.str());
  text_buffer.str("");
  if (issue_total() < 1) write_line("No issues found");
}

void RDA_Forensic_Report::amount_line(const std::string& label, const Cost_Triple& amounts) {
  text_buffer << std::right << std::setw(22) << label;
  for (int c = 0; c < 3; ++c) text_buffer << (c == 0 ? "" : " ") << std::setw(15) << money(amounts[c]);
  text_buffer << "\n";
}

void RDA_Forensic_Report::percent_line(const Cost_Triple& percents) {
  text_buffer << std::right << std::setw(22) << "percent difference" << std::fixed << std::setprecision(2);
  for (int c = 0; c < 3; ++c) text_buffer << std::setw(15) << percents[c] << "%";
}

void RDA_Forensic_Report::cost_lines() {
  text_buffer << std::string(38, ' ') << std::left << std::setw(15) << "       Funded" << " " << std::setw(15)
              << "      Assigned" << "\n";
  text_buffer << blanks_22 << std::setw(15) << "    Total Cost" << " " << std::setw(15) << "       value" << " "
              << std::setw(15) << "       Value" << "\n";
  amount_line("Last Year Costs", last_year_totals);
  amount_line("This Year Costs", this_year_totals);
  amount_line("Calculated Costs", calculated_totals);
  text_buffer << "\n" << blanks_22 << "Comparing This Year Costs to Last Year Costs\n";
  const Cost_Triple to_last = this_year_totals - last_year_totals;
  amount_line("Difference", to_last);
  percent_line(to_last / last_year_totals * 100);
  const double cost_error = year_over_year_change() - rate * 100;
  text_buffer << " " << (Report_Commands::get_max_cost_change() > cost_error ? "" : exceeds_limits) << "\n";
  text_buffer << "\n" << blanks_22 << "Comparing This Year Costs to Calculated Costs\n";
  const Cost_Triple to_calculated = this_year_totals - calculated_totals;
  amount_line("Difference", to_calculated);
  percent_line(to_calculated / this_year_totals * 100);
  text_buffer << "\n\n";
}

void RDA_Forensic_Report::count_lines() {
  text_buffer << std::right << std::setw(13) << issue_counts[0] << "   " << row(0) << "\n";
  text_buffer << std::setw(13) << issue_total() << "   " << row(1) << "\n";
  text_buffer << std::setw(13) << money(unfunded_liability) << "   " << row(8) << "\n";
  text_buffer << std::fixed << std::setprecision(2) << std::setw(13) << issues_per_asset() << "   " << row(5)
              << "\n\n";
}

// In summary output every code is listed, zeros included.
void RDA_Forensic_Report::issue_table() {
  text_buffer << "number    %   Description \n";
  for (int code = 9; code <= 30; ++code) {
    const int count = issue_counts[code];
    if (count == 0 && !summary_only) continue;
    const float share = static_cast<float>(count) / static_cast<float>(issue_counts[0]);
    text_buffer << std::right << std::setw(4) << count << " " << std::fixed << std::setprecision(2) << std::setw(5)
                << share * 100 << "%   " << row(code) << "\n";
  }
}

int RDA_Forensic_Report::issue_total() const {
  int total = 0;
  for (int code : total_codes) total += issue_counts[code];
  return total;
}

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
  out = nullptr;
  compare_years(printer, *earlier, *later);
  csv_summary(printer);
  return printer.lines();
}

void RDA_Forensic_Report::csv_summary(Print& printer) {
  printer.print_line(count_field(issue_counts[0]) + ":");
  printer.print_line(count_field(issue_total()) + ":");
  for (int c = 0; c < 3; ++c) printer.print_line(amount_field(this_year_totals[c]) + ":");
  printer.print_line(amount_field(unfunded_liability) + ":");
  printer.print_line(amount_field(issues_per_asset()) + ":");
  printer.print_line(amount_field(static_cast<double>(issue_counts[25]) / issue_counts[27] * 100) + ":");
  printer.print_line(amount_field(year_over_year_change()) + ":");
  for (int code = 9; code <= 30; ++code) printer.print_line(count_percent_fields(issue_counts[code], issue_counts[0]));
}

std::string RDA_Forensic_Report::count_field(int n) { return std::to_string(n) + ":"; }

std::string RDA_Forensic_Report::amount_field(double x) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(2) << x << ":";
  return text.str();
}

std::string RDA_Forensic_Report::count_percent_fields(int n, int total) {
  return std::to_string(n) + ":" + amount_field(static_cast<double>(n) / total * 100);
}
