#include "reports/rda_rem_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/stores.h"
#include "reports/report_texts.h"

// The sort keys of an asset and its reserve-study form (null for an asset
// without lives), looked up once per asset: the cast behind them costs more
// than a comparison.
struct Life_Key {
  double life;  // 0 for an asset without lives
  const std::string* category;
  const std::string* name;
  std::int64_t id;
  Asset* asset;
  RDA_Asset* rda;
};

namespace {

const std::string rda_rem_title = "RDA Rem Report";
const std::string rda_rem_csv_header = "rem:use:cost:fully:assign";

RDA_Asset* rda_asset_of(Asset* asset) { return dynamic_cast<RDA_Asset*>(asset); }

// Negative, zero or positive as a sorts before, with or after b; a life that
// is not a number sorts after every number and level with another such life.
int compare_lives(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return static_cast<int>(std::isnan(a)) - static_cast<int>(std::isnan(b));
  return a < b ? -1 : (b < a ? 1 : 0);
}

Life_Key key_of(Asset* asset, bool input_name) {
  RDA_Asset* rda = rda_asset_of(asset);
  return {rda == nullptr ? 0.0 : rda->remaining_life(), rda == nullptr ? &empty_name : &rda->category(),
          input_name ? &asset->input_name() : &asset->standard_name(), asset->id(), asset, rda};
}

// The keys in order; std::string::compare compares bytes.
bool by_life(const Life_Key& a, const Life_Key& b) {
  int order = compare_lives(a.life, b.life);
  if (order == 0) order = a.category->compare(*b.category);
  if (order == 0) order = a.name->compare(*b.name);
  if (order != 0) return order < 0;
  return a.id < b.id;
}

// The document's assets, headings included, in remaining-life order.
std::vector<Life_Key> sorted_by_life(Asset_List& document, bool input_name) {
  std::vector<Life_Key> keys;
  keys.reserve(document.assets()->size());
  for (Asset* asset : *document.assets()) keys.push_back(key_of(asset, input_name));
  std::stable_sort(keys.begin(), keys.end(), by_life);
  return keys;
}

// The lives as the report shows them: -1 for an asset without lives.
double remaining_life_of(const Life_Key& key) { return key.rda == nullptr ? -1.0 : key.rda->remaining_life(); }
double useful_life_of(const Life_Key& key) { return key.rda == nullptr ? -1.0 : key.rda->useful_life(); }

bool is_unfunded(const Life_Key& key) { return key.rda != nullptr && key.rda->is_unfunded(); }

// The group's subtotal, added into the grand total.
void close_group(Print& printer, const Report_Entry& remtotal, Report_Entry& total) {
  printer.print_subtotal(remtotal, empty_string);
  total += remtotal;
}

}  // namespace

bool by_life_standard_name(Asset* a, Asset* b) { return by_life(key_of(a, false), key_of(b, false)); }

bool by_life_input_name(Asset* a, Asset* b) { return by_life(key_of(a, true), key_of(b, true)); }

RDA_Rem_Report::RDA_Rem_Report(bool name_flag, int year_offset)
    : Raw_Reports(rda_name_list, rda_name_map, rda_documents, "RDA_Life_Report", rda_life_columns, rda_line_fields,
                  rda_amount_columns, year_offset) {
  set_name_flag(name_flag);
}

void RDA_Rem_Report::text_report(int year, std::ostream& out) {
  PrintRDAText text_printer(report_column_widths, false, rda_amount_columns, out);
  Asset_List* document = year_list(year);
  if (document == nullptr) {
    report_missing_year(year);
    return;
  }
  report_year(text_printer, *document);
}

void RDA_Rem_Report::print_item(Print& printer, const Life_Key& key) {
  Asset* asset = key.asset;
  printer.print_item(Report_Entry(asset->record(), shown_name(asset), asset->amounts(), remaining_life_of(key),
                                  useful_life_of(key)),
                     asset->parent_name());
}

// A group stands for the whole years of its lives, so 2.2 and 2.7 share a
// group; a life that is not a number opens a group of its own.
void RDA_Rem_Report::report_year(Print& printer, Asset_List& document) {
  const Operation_Scope<Print> scope(current_printer, printer);
  printer.print_heading(page_prefix() + banner(), summary_only ? summary_heading() : detail_heading(),
                        static_cast<unsigned>(heading_year(document.year())));
  Report_Entry total;
  Report_Entry remtotal;
  std::vector<const Life_Key*> unfunded;
  const std::vector<Life_Key> sorted = sorted_by_life(document, name_flag);
  double current_life = sorted.empty() ? 0.0 : remaining_life_of(sorted.front());
  for (const Life_Key& key : sorted) {
    if (!key.asset->is_item()) continue;
    if (is_unfunded(key)) {
      unfunded.push_back(&key);
      continue;
    }
    const double whole_life = std::trunc(remaining_life_of(key));
    if (whole_life != current_life) {
      close_group(printer, remtotal, total);
      remtotal.set_amounts(0);
      printer.print_line("");
    }
    remtotal.add_amounts(key.asset->amounts());
    current_life = whole_life;
    print_item(printer, key);
  }
  close_group(printer, remtotal, total);
  if (!unfunded.empty()) printer.print_line("");
  for (const Life_Key* key : unfunded) print_item(printer, *key);
  printer.print_total(total, "Grand ");
}

const std::string& RDA_Rem_Report::banner() { return rda_rem_banner; }
const std::string& RDA_Rem_Report::detail_heading() { return rda_rem_detail_heading; }
const std::string& RDA_Rem_Report::summary_heading() { return rda_rem_summary_heading; }
const std::string& RDA_Rem_Report::title() { return rda_rem_title; }
const std::string* RDA_Rem_Report::csv_header() { return &rda_rem_csv_header; }
