#include "reports/raw_reports.h"

#include <algorithm>

#include "core/logging.h"
#include "core/stores.h"
#include "reports/print_csv.h"
#include "reports/report_texts.h"

namespace {

const std::string audited_title = "Audited Report";
const std::string unaudited_title = "Unaudited Report";
const std::string rda_cat_title = "RDA Cat Report";
const std::string audited_csv_header = "AssetID:Category/Subcategory Name:Op:Rep:Total:";
const std::string unaudited_csv_header = "AssetID:Category/Subcategory Name:Cost:";
const std::string rda_cat_csv_header = "AssignID:Category/Subcategory Name:rem:use:cost:fully:assign:";

}  // namespace

// The state of one run: the machine, its stack, the category and
// subcategory whose heading was last seen or raised, and the revenue and
// expense headings still to raise.
struct Raw_Reports::Feed {
  Report_Fsm& fsm;
  Report_Line_Stack& stack;
  std::int64_t category;
  std::int64_t subcategory;
  bool raise_revenue;
  bool raise_expense;
};

namespace {

// A document with rows on both sides of the expense heading needs both
// headings, or its sections would not close with their own totals.
void find_missing_sections(const std::vector<Asset*>& sorted_asset, bool& revenue, bool& expense) {
  revenue = expense = false;
  if (sorted_asset.empty() || sorted_asset.front()->id() >= expense_heading_id ||
      sorted_asset.back()->id() < expense_heading_id)
    return;
  revenue = expense = true;
  for (const Asset* asset : sorted_asset) {
    if (asset->id() == revenue_heading_id) revenue = false;
    if (asset->id() == expense_heading_id) expense = false;
  }
}

}  // namespace

void Raw_Reports::run_fsm(int year, Print& printer) {
  Report_Fsm fsm(&printer);
  Asset_List* document = year_list(year);
  if (document == nullptr) {
    report_missing_year(year);
    return;
  }
  feed_fsm(printer, *document, fsm);
}

void Raw_Reports::feed_fsm(Print& printer, Asset_List& document, Report_Fsm& fsm) {
  const Operation_Scope<Print> scope(current_printer, printer);
  Report_Line_Stack stack;
  Feed feed{fsm, stack, 0, 0, false, false};
  printer.print_heading(page_prefix() + banner(), summary_only ? summary_heading() : detail_heading(),
                        static_cast<unsigned>(heading_year(document.year())));
  std::vector<Asset*> sorted_asset(*document.assets());
  std::sort(sorted_asset.begin(), sorted_asset.end(), asset_id_less);
  find_missing_sections(sorted_asset, feed.raise_revenue, feed.raise_expense);
  stack.push(Report_Entry());
  log_line("Start of FSM for " + std::to_string(document.year()) + " " + name());
  for (Asset* asset : sorted_asset) feed_asset(asset, feed);
  Name_Record fini("Fini");
  fsm.delta(Report_Entry(&fini, "Fini"), stack);
  log_line("End of FSM for " + name() + "\n");
}

// The revenue heading comes before the first row, the expense heading before
// the first row from its number up, raised or not.
void Raw_Reports::feed_asset(Asset* asset, Feed& feed) {
  if (feed.raise_revenue) raise_section(revenue_heading_id, feed);
  if (feed.raise_expense && asset->id() >= expense_heading_id) raise_section(expense_heading_id, feed);
  const Report_Entry row = asset->is_item() ? item_row(asset, feed) : heading_row(asset, feed);
  feed.fsm.delta(row, feed.stack);
}

void Raw_Reports::raise_section(std::int64_t number, Feed& feed) {
  (number == revenue_heading_id ? feed.raise_revenue : feed.raise_expense) = false;
  category_heading(number, feed.stack, feed.fsm);
  feed.category = feed.subcategory = number;
}

// Raises the item's category when it opens a new one, and right after it the
// item's subcategory, so that the item is printed inside it; else its
// subcategory when that changes. An item right under its category has the
// category's number as its subcategory and raises nothing.
Report_Entry Raw_Reports::item_row(Asset* asset, Feed& feed) {
  const std::int64_t category = asset->category_id();
  if (category != feed.category) {
    const bool raised = category_heading(category, feed.stack, feed.fsm);
    feed.category = feed.subcategory = category;
    if (raised && asset->subcategory_id() != category) {
      feed.subcategory = asset->subcategory_id();
      subcategory_heading(feed.subcategory, feed.stack, feed.fsm);
    }
  } else if (asset->subcategory_id() != feed.subcategory) {
    feed.subcategory = asset->subcategory_id();
    subcategory_heading(feed.subcategory, feed.stack, feed.fsm);
  }
  return Report_Entry(asset->record(), shown_name(asset), asset->amounts(), remaining_life(asset),
                      useful_life(asset));
}

// A category line carries no amounts (a reserve study's holds the sums of
// its items). A subcategory line keeps its own: an audited statement may book
// an amount on one. A subcategory line outside the current category raises
// that category first, so its amounts do not land in the previous total.
Report_Entry Raw_Reports::heading_row(Asset* asset, Feed& feed) {
  if (asset->is_category()) {
    feed.category = feed.subcategory = asset->id();
    return Report_Entry(asset->record(), shown_name(asset), zero_amounts, -1.0, -1.0);
  }
  if (asset->category_id() != feed.category) {
    feed.category = asset->category_id();
    category_heading(feed.category, feed.stack, feed.fsm);
  }
  feed.subcategory = asset->id();
  return Report_Entry(asset->record(), shown_name(asset), asset->amounts(), -1.0, -1.0);
}

const std::string& Raw_Reports::shown_name(Asset* asset) const {
  return name_flag ? asset->input_name() : asset->standard_name();
}

bool Raw_Reports::category_heading(std::int64_t number, Report_Line_Stack& stack, Report_Fsm& fsm) {
  const auto found = name_map.find(number);
  if (found == name_map.end()) {
    log_error(asset_id_text(number) + " not a category");
    return false;
  }
  Name_Record* record = found->second;
  fsm.delta(Report_Entry(record, record->name(), zero_amounts, -1.0, -1.0), stack);
  return true;
}

bool Raw_Reports::subcategory_heading(std::int64_t number, Report_Line_Stack& stack, Report_Fsm& fsm) {
  const auto found = name_map.find(number);
  if (found == name_map.end()) return false;
  Name_Record* record = found->second;
  fsm.delta(Report_Entry(record, record->name(), zero_amounts, -1.0, -1.0), stack);
  return true;
}

Audited_Report::Audited_Report(bool name_flag)
    : Raw_Reports(audited_name_list, audited_name_map, audited_documents,
                  name_flag ? "Audited_Normal_Report" : "Audited_RAW_Report", no_columns, audited_line_fields,
                  audited_amount_columns, raw_year_offset) {
  set_name_flag(name_flag);
}

void Audited_Report::text_report(int year, std::ostream& out) {
  PrintText text_printer(column_widths, summary_only, audited_amount_columns, out);
  run_fsm(year, text_printer);
}

std::vector<std::string>* Audited_Report::csv_report(int year) {
  PrintCSV csv_printer(summary_only, audited_line_fields, audited_amount_columns);
  run_fsm(year, csv_printer);
  return csv_printer.lines();
}

const std::string& Audited_Report::banner() { return audited_report_banner; }
const std::string& Audited_Report::detail_heading() { return audited_report_detail_heading; }
const std::string& Audited_Report::summary_heading() { return audited_report_summary_heading; }
const std::string& Audited_Report::title() { return audited_title; }
const std::string* Audited_Report::csv_header() { return &audited_csv_header; }

Unaudited_Report::Unaudited_Report(bool name_flag)
    : Raw_Reports(unaudited_name_list, unaudited_name_map, unaudited_documents,
                  name_flag ? "Unaudited_Normal_Report" : "Unaudited_RAW_Report", no_columns, unaudited_line_fields,
                  unaudited_amount_columns, raw_year_offset) {
  set_name_flag(name_flag);
}

void Unaudited_Report::text_report(int year, std::ostream& out) {
  PrintText text_printer(column_widths, summary_only, unaudited_amount_columns, out);
  run_fsm(year, text_printer);
}

std::vector<std::string>* Unaudited_Report::csv_report(int year) {
  PrintCSV csv_printer(summary_only, unaudited_line_fields, unaudited_amount_columns);
  run_fsm(year, csv_printer);
  return csv_printer.lines();
}

const std::string& Unaudited_Report::banner() { return unaudited_report_banner; }
const std::string& Unaudited_Report::detail_heading() { return unaudited_report_detail_heading; }
const std::string& Unaudited_Report::summary_heading() { return unaudited_report_summary_heading; }
const std::string& Unaudited_Report::title() { return unaudited_title; }
const std::string* Unaudited_Report::csv_header() { return &unaudited_csv_header; }

RDA_Cat_Report::RDA_Cat_Report(bool name_flag)
    : Raw_Reports(rda_name_list, rda_name_map, rda_documents, name_flag ? "RDA_Normal_Report" : "RDA_RAW_Report",
                  rda_life_columns, rda_line_fields, rda_amount_columns, raw_year_offset) {
  set_name_flag(name_flag);
}

void RDA_Cat_Report::text_report(int year, std::ostream& out) {
  PrintRDAText text_printer(column_widths, summary_only, rda_amount_columns, out);
  run_fsm(year, text_printer);
}

std::vector<std::string>* RDA_Cat_Report::csv_report(int year) {
  PrintRDACSV csv_printer(summary_only, rda_line_fields, rda_amount_columns);
  run_fsm(year, csv_printer);
  return csv_printer.lines();
}

double RDA_Cat_Report::remaining_life(Asset* asset) { return rda_remaining_life(asset); }
double RDA_Cat_Report::useful_life(Asset* asset) { return rda_useful_life(asset); }
const std::string& RDA_Cat_Report::banner() { return rda_cat_banner; }
const std::string& RDA_Cat_Report::detail_heading() { return rda_cat_heading; }
const std::string& RDA_Cat_Report::summary_heading() { return rda_cat_heading; }
const std::string& RDA_Cat_Report::title() { return rda_cat_title; }
const std::string* RDA_Cat_Report::csv_header() { return &rda_cat_csv_header; }
