#include "reports/forensic_report.h"

#include <algorithm>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/number_text.h"
#include "reports/budget_analysis.h"
#include "reports/rda_forensic.h"

namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

const std::string forensic_title = "Forensic Report";

// The blanks that fill a field of the width around a text of the size.
void append_blanks(std::string& out, std::size_t size, int width) {
  const std::size_t column = static_cast<std::size_t>(std::max(width, 0));
  if (column > size) out.append(column - size, ' ');
}

}  // namespace

const std::string budget_banner_association = blanks(38) + "Tarnwelden Homeowners Association\n";
const std::string budget_banner_indent = blanks(42);
const std::string budget_banner_for = blanks(47) + "For ";
const std::string audited_forensic_title = "Audited Forensic Report";
const std::string unaudited_forensic_title = "UnAudited Forensic Report";
const std::string rda_forensic_title = "RDA Forensic";
const std::string rda_forensic_banner =
    budget_banner_association + blanks(45) + "RDA Forensic Analysis\n" + blanks(47) + "For ";
// "Resereves" is the column's own spelling.
const std::string rda_forensic_column_titles =
    "\n" + blanks(78) + "Current" + blanks(5) + "Fully" + blanks(1) + "Funded" + blanks(4) + "Assigned\n" +
    " Asset ID" + blanks(4) + "Category" + blanks(9) + "Asset Name" + blanks(27) + "rem life" + blanks(4) +
    "Cost" + blanks(8) + "Resereves" + blanks(6) + "Reserves";

const std::string no_ratio_text = "n/a";

double error_band_of(double delta_percent) { return delta_percent <= 0 ? 0.05 : delta_percent / 100; }

std::string ratio_text(double value, double base, int decimals) {
  std::string text;
  append_ratio(text, value, base, decimals);
  return text;
}

void append_ratio(std::string& out, double value, double base, int decimals) {
  if (base == 0)
    out += no_ratio_text;
  else
    append_fixed(out, value, decimals);
}

void append_right_aligned(std::string& out, const std::string& text, int width) {
  append_blanks(out, text.size(), width);
  out += text;
}

void append_left_aligned(std::string& out, const std::string& text, int width) {
  out += text;
  append_blanks(out, text.size(), width);
}

void append_summary_heading(std::string& out, int earlier_year, int later_year, const std::string& title,
                            double rate, double cpi, double error_band) {
  out += "\f ";
  append_integer(out, earlier_year);
  out += " - ";
  append_integer(out, later_year);
  out += ' ';
  out += title;
  out += " Analysis Summary\n     Estimated inflation  ";
  append_general(out, rate * 100, 3);
  out += "%\n     Consumer Price Index ";
  append_general(out, cpi * 100, 3);
  out += "%\n     Error band +/- ";
  append_general(out, error_band * 100, 3);
  out += "%\n";
}

bool find_year_pair(const OReport& report, const std::string& title, int year,
                    void (*report_line)(const std::string&), Asset_List*& earlier, Asset_List*& later) {
  earlier = report.year_list(year);
  if (earlier == nullptr) {
    report_line(title + ": from year " + std::to_string(year) + " report does not exist.");
    return false;
  }
  later = report.year_list(year + 1);
  if (later == nullptr) {
    report_line(title + ":  to year " + std::to_string(year + 1) + " report does not exist.");
    return false;
  }
  return true;
}

// Every analysis of year y also reads year y - 1, so the range begins a
// year after the first year all kinds allow.
Forensic_Report::Forensic_Report(bool) : OReport("Forensic_Report", 0) {
  first = std::max(Report_Commands::get_begin(), Report_Commands::get_first_year() + 1);
  last = std::min(Report_Commands::get_end(), Report_Commands::get_last_year() + 1);
}

// A year without its row (outside the table, or a gap in it) is refused
// rather than read from a neighbouring row or past the table.
bool Forensic_Report::set_band(int year) {
  error_band = error_band_of(Report_Commands::delta);
  low_limit = 1 - error_band;
  high_limit = 1 + error_band;
  const long long index = static_cast<long long>(year) - first_inflation_year;
  const bool found = index >= 0 && index < static_cast<long long>(inflation_rates.size()) &&
                     inflation_rates[static_cast<std::size_t>(index)].year == year;
  inflation_row = found ? inflation_rates[static_cast<std::size_t>(index)] : Inflation_Rate();
  return found;
}

int Forensic_Report::band_check(double old_amount, double new_amount, double rate) const {
  const double ratio = new_amount / ((1 + rate) * old_amount);
  if (low_limit > ratio) return -1;
  if (ratio > high_limit) return 1;
  return 0;
}

void Forensic_Report::text_report(int year, std::ostream& out) {
  if (!set_band(year - 1)) {
    log_error("No inflation rate for " + std::to_string(year - 1));
    return;
  }
  Audited_Forensic_Report audited(*this);
  Unaudited_Forensic_Report unaudited(*this);
  RDA_Forensic_Report rda(*this);
  audited.text_report(year - 1, out);
  unaudited.text_report(year - 1, out);
  rda.text_report(year - 1, out);
}

const std::string& Forensic_Report::title() { return forensic_title; }

std::vector<std::string>* Forensic_Report::csv_report(int year) {
  set_band(year);
  return nullptr;
}

Budget_Forensic_Report::Budget_Forensic_Report(const Name_List& name_list, const Name_Map& name_map,
                                               Document_List* documents, const std::string& title,
                                               Forensic_Report& report)
    : OReport(name_list, name_map, documents, title, no_columns, no_columns, no_columns, same_year_offset),
      analysis(new Budget_Analysis(report, *this)) {}

Budget_Forensic_Report::~Budget_Forensic_Report() = default;

void Budget_Forensic_Report::text_report(int year, std::ostream& out) { analysis->print_text(year, out); }

Audited_Forensic_Report::Audited_Forensic_Report(Forensic_Report& report)
    : Budget_Forensic_Report(audited_name_list, audited_name_map, audited_documents, audited_forensic_title, report) {}

Unaudited_Forensic_Report::Unaudited_Forensic_Report(Forensic_Report& report)
    : Budget_Forensic_Report(unaudited_name_list, unaudited_name_map, unaudited_documents, unaudited_forensic_title,
                             report) {}
