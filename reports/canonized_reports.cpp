/*
 * Lays one year's asset document onto the rows of a standard-name list, so every year of a kind
 * prints the same rows in the same order. text_report and csv_report each build a printer and pass
 * it to run_fsm, which makes it current_printer, finds the year's document and hands it to
 * report_year. report_year merges the number-sorted assets with the list and feeds one entry per
 * record, then a closing Fini entry, into a Report_Fsm. row_titles feeds the same records with no
 * year, so its lines pair with the value lines.
 */
#include "reports/canonized_reports.h"

#include <algorithm>

#include "core/logging.h"
#include "core/stores.h"
#include "reports/print_csv.h"
#include "reports/report_texts.h"

namespace {

const std::string audited_canonized_title = "Audited Canonized Report";
const std::string unaudited_canonized_title = "Unaudited Canonized Report";
const std::string rda_canonized_title = "RDA Canonized Report";
// Each header lists the value fields, each ended by a colon as the value lines are: the audited
// report's three fields print as 1000:0:1000: for a row of 1000 and total 1000.
const std::string audited_canonized_csv_header = "Op:Repl:Total:";
const std::string unaudited_canonized_csv_header = "Total:";
const std::string rda_canonized_csv_header = "rem:use:cost:fund:assign:";

// Fed in its place it would have no row title to pair with.
void report_unlisted(const Asset* asset) { log_error("AssetID not in Name file for " + asset_id_text(asset->id())); }

}  // namespace

void Canonized_Reports::text_report(int year, std::ostream& out) {
  PrintRDAText text_printer(column_widths, summary_only, value_columns(), out);
  run_fsm(year, text_printer);
}

std::vector<std::string>* Canonized_Reports::csv_report(int year) {
  PrintCSVCan csv_printer(summary_only, value_columns(), line_fields());
  run_fsm(year, csv_printer);
  return csv_printer.lines();
}

// The rows of a year that has every entry of the list and nothing else, so
// one title for each line the value printers write.
std::vector<std::string>* Canonized_Reports::row_titles() {
  PrintRowTitles title_printer(summary_only, 0, 2);
  Report_Fsm fsm(&title_printer);
  fsm.set_report_drops(false);
  Report_Line_Stack stack;
  // Both this run and report_year start the stack with one empty entry, which keeps the two runs
  // in step.
  stack.push(Report_Entry());
  // Each record goes in as the zero-amount entry report_year feeds when a year lacks that number,
  // so the state machine walks the same groups and writes the same count of lines.
  for (Name_Record* record : names) fsm.delta(standard_entry(*record), stack);
  // Fed last here as in report_year, so the two runs end alike.
  Name_Record fini("Fini");
  fsm.delta(Report_Entry(&fini, "Fini"), stack);
  return title_printer.lines();
}

void Canonized_Reports::run_fsm(int year, Print& printer) {
  // report_year prints its heading through current_printer, not through fsm, so the printer must
  // be current before that call.
  const Operation_Scope<Print> scope(current_printer, printer);
  Report_Fsm fsm(&printer);
  Asset_List* document = year_list(year);
  // No document means an error line and nothing printed, not even a heading, so csv_report then
  // returns an empty vector.
  if (document == nullptr) {
    report_missing_year(year);
    return;
  }
  report_year(*document, fsm);
}

// One row per entry of the list: the year's asset of that number, or the
// entry with zero amounts. Assets between entries are not in the list.
void Canonized_Reports::report_year(Asset_List& document, Report_Fsm& fsm) {
  Report_Line_Stack stack;
  current_printer->print_heading(page_prefix() + banner(), summary_only ? summary_heading() : detail_heading(),
                                 static_cast<unsigned>(heading_year(document.year())));
  // Sorting a copy leaves the document's own asset order as it was.
  std::vector<Asset*> sorted_asset(*document.assets());
  std::sort(sorted_asset.begin(), sorted_asset.end(), asset_id_less);
  stack.push(Report_Entry());
  std::size_t i = 0;
  // The merge walk needs names in ascending number order, as sorted_asset is. Assets numbered
  // below the next record are not in the list and are logged and skipped: with 505.000.01 taken
  // out, that asset falls below record 505.000.02 and is logged there.
  for (Name_Record* record : names) {
    for (; i < sorted_asset.size() && sorted_asset[i]->id() < record->id(); ++i) report_unlisted(sorted_asset[i]);
    // A match uses up the asset; otherwise the record gets a zero row, e.g. 505.000.02 in a year
    // that has only 505.000.01. A second asset of the same number falls below the next record and
    // is logged.
    if (i < sorted_asset.size() && sorted_asset[i]->id() == record->id())
      fsm.delta(asset_entry(sorted_asset[i++]), stack);
    else
      fsm.delta(standard_entry(*record), stack);
  }
  // Assets past the list's last entry, such as 860.000.01 after 860.000.00, are logged here.
  for (; i < sorted_asset.size(); ++i) report_unlisted(sorted_asset[i]);
  Name_Record fini("Fini");
  fsm.delta(Report_Entry(&fini, "Fini"), stack);
}

// A category line carries no amounts (a reserve study's holds the sums of
// its items); a subcategory line keeps its own, as in the raw reports.
Report_Entry Canonized_Reports::asset_entry(Asset* asset) {
  // Only items carry lives, from the kind's remaining_life and useful_life; the audited and
  // unaudited kinds return -1.0, the value every non-item gets.
  if (asset->is_item())
    return Report_Entry(asset->record(), asset->standard_name(), asset->amounts(), remaining_life(asset),
                        useful_life(asset));
  const Cost_Triple& amounts = asset->is_category() ? zero_amounts : asset->amounts();
  return Report_Entry(asset->record(), asset->standard_name(), amounts, -1.0, -1.0);
}

// Used for a record the year lacks and for every row of row_titles: the list's own name, zero
// amounts, -1.0 for both lives.
Report_Entry Canonized_Reports::standard_entry(Name_Record& record) {
  return Report_Entry(&record, record.name(), zero_amounts, -1.0, -1.0);
}

// The bool is not read. The kind's list, map and documents go to the base, with the report name
// that error lines quote and no life columns.
Audited_Canonized_Report::Audited_Canonized_Report(bool)
    : Canonized_Reports(audited_name_list, audited_name_map, audited_documents, "Audited_STD_Report", no_columns,
                        audited_amount_columns, audited_line_fields, same_year_offset) {
  set_name_flag(false);
}

const std::string& Audited_Canonized_Report::banner() { return audited_canonized_banner; }
const std::string& Audited_Canonized_Report::detail_heading() { return audited_canonized_detail_heading; }
const std::string& Audited_Canonized_Report::summary_heading() { return audited_canonized_summary_heading; }
const std::string& Audited_Canonized_Report::title() { return audited_canonized_title; }
const std::string* Audited_Canonized_Report::csv_header() { return &audited_canonized_csv_header; }

Unaudited_Canonized_Report::Unaudited_Canonized_Report(bool)
    : Canonized_Reports(unaudited_name_list, unaudited_name_map, unaudited_documents, "Unaudited_STD_Report",
                        no_columns, unaudited_amount_columns, unaudited_line_fields, same_year_offset) {
  set_name_flag(false);
}

const std::string& Unaudited_Canonized_Report::banner() { return unaudited_canonized_banner; }
const std::string& Unaudited_Canonized_Report::detail_heading() { return unaudited_canonized_detail_heading; }
const std::string& Unaudited_Canonized_Report::summary_heading() { return unaudited_canonized_summary_heading; }
const std::string& Unaudited_Canonized_Report::title() { return unaudited_canonized_title; }
const std::string* Unaudited_Canonized_Report::csv_header() { return &unaudited_canonized_csv_header; }

RDA_Canonized_Report::RDA_Canonized_Report(bool)
    : Canonized_Reports(rda_name_list, rda_name_map, rda_documents, "RDA_STD_Report", rda_life_columns,
                        rda_amount_columns, rda_line_fields, same_year_offset) {
  set_name_flag(false);
}

double RDA_Canonized_Report::remaining_life(Asset* asset) { return rda_remaining_life(asset); }
double RDA_Canonized_Report::useful_life(Asset* asset) { return rda_useful_life(asset); }
const std::string& RDA_Canonized_Report::banner() { return rda_canonized_banner; }
const std::string& RDA_Canonized_Report::detail_heading() { return rda_canonized_detail_heading; }
const std::string& RDA_Canonized_Report::summary_heading() { return rda_canonized_summary_heading; }
const std::string& RDA_Canonized_Report::title() { return rda_canonized_title; }
const std::string* RDA_Canonized_Report::csv_header() { return &rda_canonized_csv_header; }

// Names the RDA amount columns and line fields directly, where the base csv_report asks
// value_columns and line_fields.
std::vector<std::string>* RDA_Canonized_Report::csv_report(int year) {
  PrintRDACSVCan csv_printer(summary_only, rda_amount_columns, rda_line_fields);
  run_fsm(year, csv_printer);
  return csv_printer.lines();
}
