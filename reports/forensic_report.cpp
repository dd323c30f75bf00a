/*
 * Runs the year-over-year forensic report. text_report sets the band and inflation row of the year
 * before the report year. It then builds the audited, budget and reserve-study reports over this
 * object and has each write year - 1 against year into one stream, in that order. The two
 * budget-style reports differ only in documents, title and the fund_total flag given to their
 * Budget_Analysis. csv_report only sets the band.
 */
#include "reports/forensic_report.h"

#include <algorithm>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "reports/budget_analysis.h"
#include "reports/forensic_support.h"
#include "reports/rda_forensic.h"

namespace {

const std::string forensic_title = "Forensic Report";

}  // namespace

// Every analysis of year y also reads year y - 1, so the range begins a
// year after the first year all kinds allow.
Forensic_Report::Forensic_Report(bool) : OReport("Forensic_Report", 0) {
  // With first year 2000, begin 2000, last year 2022 and end 3000 the range is 2001 to 2023; begin
  // 2005 and end 2007 narrow it to 2005 to 2007.
  first = std::max(Report_Commands::get_begin(), Report_Commands::get_first_year() + 1);
  last = std::min(Report_Commands::get_end(), Report_Commands::get_last_year() + 1);
}

// A year without its row (outside the table, or a gap in it) is refused
// rather than read from a neighbouring row or past the table.
bool Forensic_Report::set_band(int year) {
  // A delta of 12.5 gives a band of 0.125 and limits 0.875 and 1.125; these are set even when no
  // row is found.
  error_band = error_band_of(Report_Commands::delta);
  low_limit = 1 - error_band;
  high_limit = 1 + error_band;
  // Kept signed and wide so a year before the table is caught by index >= 0 before it is cast to a
  // size_t index.
  const long long index = static_cast<long long>(year) - first_inflation_year;
  const bool found = index >= 0 && index < static_cast<long long>(inflation_rates.size()) &&
                     inflation_rates[static_cast<std::size_t>(index)].year == year;
  inflation_row = found ? inflation_rates[static_cast<std::size_t>(index)] : Inflation_Rate();
  return found;
}

// Old 100 at rate 0.03 expects 103; a new 110 under a 0.05 band has a ratio of about 1.068 and
// gives +1.
int Forensic_Report::band_check(double old_amount, double new_amount, double rate) const {
  return band_side(new_amount, (1 + rate) * old_amount, error_band);
}

void Forensic_Report::text_report(int year, std::ostream& out) {
  // The band and row are those of the earlier year compared; on failure nothing is written to out.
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
                                               Forensic_Report& report, bool fund_total)
    : OReport(name_list, name_map, documents, title, no_columns, no_columns, no_columns, same_year_offset),
      analysis(new Budget_Analysis(report, *this, fund_total)) {}

// Defined here, where Budget_Analysis is a complete type, so the unique_ptr can delete it.
Budget_Forensic_Report::~Budget_Forensic_Report() = default;

void Budget_Forensic_Report::text_report(int year, std::ostream& out) { analysis->print_text(year, out); }

Audited_Forensic_Report::Audited_Forensic_Report(Forensic_Report& report)
    : Budget_Forensic_Report(audited_name_list, audited_name_map, audited_documents, audited_forensic_title, report,
                             false) {}

const std::string& Audited_Forensic_Report::title() { return audited_forensic_title; }

Unaudited_Forensic_Report::Unaudited_Forensic_Report(Forensic_Report& report)
    : Budget_Forensic_Report(unaudited_name_list, unaudited_name_map, unaudited_documents, unaudited_forensic_title,
                             report, true) {}

const std::string& Unaudited_Forensic_Report::title() { return unaudited_forensic_title; }
