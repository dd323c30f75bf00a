#include "reports/rda_intra_report.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/money.h"
#include "core/stores.h"
#include "reports/forensic_support.h"
#include "reports/print_csv.h"
#include "reports/report_texts.h"

const std::vector<std::string> rda_intra_rows = {
    "Total Assets",          "Total Issues Found", "Issues / Assets",       "Unfunded Liability",
    "Remaining Life Errors", "Useful Life Errors", "Cost errors",           "Fully Funded errors",
    "Assigned value errors", "No Assigned value",  "Funded value wrong",    "Assigned value wrong",
    "Unfunded assets"};

namespace {

const std::string rda_intra_title = "RDA Intra Report";

enum Row {
  remaining_life_errors = 4,
  useful_life_errors,
  cost_errors,
  fully_funded_errors,
  assigned_value_errors,
  no_assigned_value,
  funded_value_wrong,
  assigned_value_wrong,
  unfunded_assets,
  row_count
};

// The forensic reports' tolerance band.
double error_band() { return error_band_of(Report_Commands::delta); }

// The fields of one year's group in an all-years file.
const int intra_group_fields = 1;

// Quotients of the summary are taken in single precision.
float share(int count, int total) { return static_cast<float>(count) / static_cast<float>(total); }

}  // namespace

// Nothing in the program builds this report, so its construction is ours:
// the usual column widths of OReport, the forensic reports' band 1 - d to
// 1 + d, and the summary flag of the summary setting at construction. Year
// offset 0: report years are document years. The counts make each year's
// group of an all-years file one field wide, like the summary lines.
RDA_Intra_Report::RDA_Intra_Report(bool name_flag)
    : OReport(rda_name_list, rda_name_map, rda_documents, "RDA_Intra_Report", no_columns, intra_group_fields,
              row_title_fields + intra_group_fields, same_year_offset),
      summary_flag(summary_only),
      lower(1 - error_band()),
      upper(1 + error_band()) {
  set_name_flag(name_flag);
}

const std::string& RDA_Intra_Report::banner() { return rda_intra_banner; }
const std::string& RDA_Intra_Report::title() { return rda_intra_title; }

void RDA_Intra_Report::text_report(int year, std::ostream& stream) {
  const Operation_Scope<std::ostream> scope(out, stream);
  Asset_List* document = year_list(year);
  if (document == nullptr) {
    report_missing_year(year);
    return;
  }
  PrintRDAText text_printer(column_widths, summary_flag, rda_amount_columns, stream);
  text_printer.print_heading(rda_intra_banner, empty_string, static_cast<unsigned>(heading_year(document->year())));
  check_year(text_printer, *document);
  text_summary(text_printer, *document);
}

std::vector<std::string>* RDA_Intra_Report::csv_report(int year) {
  PrintRDACSV csv_printer(summary_flag, 3, 8);
  Asset_List* document = year_list(year);
  if (document == nullptr) {
    report_missing_year(year);
    return csv_printer.lines();
  }
  check_year(csv_printer, *document);
  csv_summary(csv_printer, *document);
  return csv_printer.lines();
}

void RDA_Intra_Report::check_year(Print& printer, Asset_List& document) {
  examined = issues = 0;
  liability = 0.0;
  for (int& count : issue_counts) count = 0;
  for (Asset* asset : *document.assets()) {
    // Only reserve-study lines carry lives; any other asset is passed over.
    RDA_Asset* rda_asset = dynamic_cast<RDA_Asset*>(asset);
    if (rda_asset == nullptr || asset->is_category()) continue;
    ++examined;
    check_asset(*rda_asset);
    // A colon-separated run keeps to the summary lines, which pair with the row titles.
    if (!summary_flag && !Report_Commands::is_csv() && !issue_texts.empty()) print_asset(printer, *rda_asset);
    issue_texts.clear();
  }
}

void RDA_Intra_Report::check_asset(const RDA_Asset& asset) {
  if (asset.is_unfunded()) {
    raise(unfunded_assets, "  Asset is unfunded");
    return;
  }
  check_lives(asset);
  check_amounts(asset);
  // A useful life of 0 has no calculated value: the age would be divided by it.
  if (asset.cost() == 0 || asset.remaining_life() == asset.useful_life() || asset.useful_life() == 0) return;
  check_calculated_value(asset);
}

void RDA_Intra_Report::check_lives(const RDA_Asset& asset) {
  if (asset.remaining_life() > asset.useful_life())
    raise(remaining_life_errors, "  Remaining life > useful life");
  else if (asset.remaining_life() == asset.useful_life())
    raise(remaining_life_errors, "  Remaining life = useful life");
  else if (asset.useful_life() == 0)
    raise(useful_life_errors, "  useful life = 0.0");
}

void RDA_Intra_Report::check_amounts(const RDA_Asset& asset) {
  if (asset.cost() == 0) raise(cost_errors, "  cost = 0.0");
  if (asset.fully_funded_value() > asset.cost())
    raise(fully_funded_errors, "  Funded value > cost");
  else if (asset.fully_funded_value() == 0)
    raise(fully_funded_errors, "  Funded value = 0.0");
  if (asset.assigned_value() > asset.fully_funded_value())
    raise(assigned_value_errors, "  Assigned value > funded value");
  else if (asset.assigned_value() > asset.cost())
    raise(assigned_value_errors, "  Assigned value > cost");
  else if (asset.assigned_value() == 0)
    raise(no_assigned_value, "  No Assigned value");
}

void RDA_Intra_Report::check_calculated_value(const RDA_Asset& asset) {
  const double remaining = asset.remaining_life();
  const double useful = asset.useful_life();
  const double age = remaining > useful ? remaining - useful : useful - remaining;
  const double value = age / useful * asset.cost();
  const double funded_ratio = asset.fully_funded_value() == 0 ? 1.0 : value / asset.fully_funded_value();
  const double assigned_ratio = asset.assigned_value() == 0 ? 1.0 : value / asset.assigned_value();
  const std::string value_text = money(value);
  if (value > asset.cost()) raise(funded_value_wrong, "  Calculated fully funded value (" + value_text + ") > cost");
  if (outside_band(funded_ratio)) raise(funded_value_wrong, "  Fully    funded value should be " + value_text);
  if (asset.assigned_value() == 0)
    liability += value;
  else if (outside_band(assigned_ratio))
    raise(assigned_value_wrong, "  Assigned funded value should be " + value_text);
}

void RDA_Intra_Report::raise(int row, const std::string& text) {
  ++issues;
  ++issue_counts[row];
  issue_texts.push_back(text);
}

void RDA_Intra_Report::print_asset(Print& printer, RDA_Asset& asset) {
  const std::string& shown_name = name_flag ? asset.input_name() : asset.standard_name();
  printer.print_item(
      Report_Entry(asset.record(), shown_name, asset.amounts(), remaining_life(&asset), useful_life(&asset)),
      asset.standard_name());
  for (const std::string& text : issue_texts) printer.print_line(text);
  printer.print_blank_line();
}

void RDA_Intra_Report::text_summary(Print& printer, Asset_List& document) {
  if (issues == 0) return;
  printer.print_line(std::to_string(document.year()) + " Issue Summary");
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.rdbuf()->pubimbue(user_locale());
  write_totals(text);
  write_rows(text);
  printer.print_line(text.str());
}

void RDA_Intra_Report::write_totals(std::ostream& text) const {
  text << std::right << std::setw(10) << examined << "    " << rda_intra_rows[0] << '\n';
  text << std::setw(10) << issues << "    " << rda_intra_rows[1] << '\n';
  text << std::setw(10) << std::setprecision(2) << share(issues, examined) << "    " << rda_intra_rows[2] << '\n';
  text << std::setw(11) << money(liability) << "   " << rda_intra_rows[3] << '\n';
  text << '\n' << "number    %   Description " << '\n';
}

// Shares are of the assets examined, not of the issues found.
void RDA_Intra_Report::write_rows(std::ostream& text) const {
  for (int row = remaining_life_errors; row < row_count; ++row) {
    if (issue_counts[row] == 0) continue;
    text << std::setw(4) << issue_counts[row] << ' ' << std::setw(5) << std::setprecision(2)
         << share(issue_counts[row], examined) * 100 << "%   " << rda_intra_rows[static_cast<std::size_t>(row)]
         << '\n';
  }
}

// The quotient of no assets reads "n/a", as the forensic reports write a
// zero divisor. Rows 4 to 12 hold their issue counts, one field each.
void RDA_Intra_Report::csv_summary(Print& printer, Asset_List&) {
  std::ostringstream field;
  field.imbue(std::locale::classic());
  field << std::fixed << std::setprecision(6);
  printer.print_line(std::to_string(examined) + ":");
  printer.print_line(std::to_string(issues) + ":");
  if (examined == 0)
    field << no_ratio_text;
  else
    field << share(issues, examined);
  printer.print_line(field.str() + ":");
  field.str("");
  field << liability;
  printer.print_line(field.str() + ":");
  for (int row = remaining_life_errors; row < row_count; ++row)
    printer.print_line(std::to_string(issue_counts[row]) + ":");
}
