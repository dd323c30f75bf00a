#include "reports/rda_forensic.h"

#include <algorithm>
#include <utility>

#include "core/money.h"
#include "core/text_fields.h"
#include "reports/forensic_report.h"
#include "reports/forensic_support.h"
#include "reports/print.h"

const std::vector<std::string> rda_forensic_rows = {
    "Total Assets ",
    "Total Issues ",
    "Total Liability ",
    "Total Fully Funded Value ",
    "Total funded liability ",
    "Issues / Asset",
    "Percent Deferred Maintenance",
    "Percent Year-over-Year cost change",
    "Unfunded Liability",
    "New Assets ",
    "No assigned value ",
    "Cost value too high  ",
    "Cost value too low    ",
    "Fully funded value too high ",
    "Fully funded value too low ",
    "Assigned value too high ",
    "Assigned value too low ",
    "Asset deleted ",
    "Remaining life = useful life ",
    "Remaining life not changed ",
    "Remaining life increased ",
    "Remaining life decreased too much ",
    "Asset changed to funded ",
    "Useful life increased ",
    "Useful life decreased ",
    "Maintenance deferred ",
    "Maintenance completed ",
    "Total assets to be maintained ",
    "Missing asset cost ",
    "Cost not changed ",
    "Assets changed to unfunded ",
};

namespace {

enum Code {
  total_assets = 0,
  new_asset = 9,
  no_assigned_value = 10,
  cost_too_high = 11,
  cost_too_low = 12,
  fully_funded_too_high = 13,
  fully_funded_too_low = 14,
  assigned_too_high = 15,
  assigned_too_low = 16,
  asset_deleted = 17,
  life_not_changed = 19,
  life_increased = 20,
  life_decreased_too_much = 21,
  changed_to_funded = 22,
  useful_life_increased = 23,
  useful_life_decreased = 24,
  maintenance_deferred = 25,
  maintenance_completed = 26,
  to_be_maintained = 27,
  missing_cost = 28,
  cost_not_changed = 29,
  changed_to_unfunded = 30,
};

// The words between an expected-value issue and its amount, codes 11 to 16.
const std::string expected_middle[6] = {
    "should be         ", "should be         ", "should be  ",
    "should be    ",      "should be      ",    "should be        ",
};

}  // namespace

// One step of the walk: which positions move on, whether maintenance was
// completed, and the expected triple it adds to the calculated totals.
struct RDA_Forensic_Report::Step {
  bool advance_earlier = false;
  bool advance_later = false;
  bool maintenance_completed = false;
  Cost_Triple triple;
};

RDA_Forensic_Report::RDA_Forensic_Report(Forensic_Report& report)
    : OReport(rda_name_list, rda_name_map, rda_documents, rda_forensic_title, rda_life_columns, rda_amount_columns,
              rda_line_fields, same_year_offset),
      rate(report.get_inflation_row().rda),
      error_band(report.get_error_band()),
      inflation_row(report.get_inflation_row()) {}

double RDA_Forensic_Report::remaining_life(Asset* asset) { return rda_remaining_life(asset); }

double RDA_Forensic_Report::useful_life(Asset* asset) { return rda_useful_life(asset); }

const std::string& RDA_Forensic_Report::title() { return rda_forensic_title; }

std::vector<std::string>* RDA_Forensic_Report::row_titles() { return new std::vector<std::string>(rda_forensic_rows); }

void RDA_Forensic_Report::write_line(const std::string& text) {
  if (out == nullptr) return;
  out->write(text.data(), static_cast<std::streamsize>(text.size()));
  out->put('\n');
}

void RDA_Forensic_Report::reset() {
  calculated_totals = last_year_totals = this_year_totals = zero_amounts;
  unfunded_liability = 0.0;
  std::fill(std::begin(issue_counts), std::end(issue_counts), 0);
  issue_texts.clear();
  summary.clear();
}

// The walk stops when either document is used up (an empty one is never
// read); what is left of the other is its tail.
void RDA_Forensic_Report::compare_years(Print& printer, Asset_List& earlier, Asset_List& later) {
  std::vector<Asset*>& a = *earlier.assets();
  std::vector<Asset*>& b = *later.assets();
  std::sort(a.begin(), a.end(), asset_id_less);
  std::sort(b.begin(), b.end(), asset_id_less);
  reset();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    RDA_Asset* earlier_asset = static_cast<RDA_Asset*>(a[i]);
    RDA_Asset* later_asset = static_cast<RDA_Asset*>(b[j]);
    Step s;
    step(earlier_asset, later_asset, s);
    end_step(printer, earlier_asset, later_asset, s);
    if (s.advance_earlier) ++i;
    if (s.advance_later) ++j;
  }
  if (i < a.size())
    tail(printer, a, i, true);
  else
    tail(printer, b, j, false);
}

// A category row carries the sums of its items: the year totals are made
// of category rows alone.
void RDA_Forensic_Report::step(RDA_Asset* a, RDA_Asset* b, Step& s) {
  if (a->is_category()) {
    last_year_totals += a->amounts();
    s.advance_earlier = true;
  } else if (b->is_category()) {
    this_year_totals += b->amounts();
    s.advance_later = true;
  } else if (a->id() < b->id()) {
    raise(asset_deleted);
    s.advance_earlier = true;
  } else if (a->id() > b->id()) {
    s.triple = b->amounts();
    ++issue_counts[total_assets];
    raise(new_asset);
    s.advance_later = true;
  } else {
    s.triple = b->amounts();
    ++issue_counts[total_assets];
    s.advance_earlier = s.advance_later = true;
    check_matched(a, b, s);
  }
}

void RDA_Forensic_Report::end_step(Print& printer, RDA_Asset* a, RDA_Asset* b, const Step& s) {
  calculated_totals += s.triple;
  calculated_totals[2] = calculated_totals[1];
  if (!summary_only && !issue_texts.empty()) {
    if (s.advance_earlier) print_row(printer, a, a->remaining_life(), a->useful_life());
    if (s.advance_later) print_row(printer, b, b->remaining_life(), b->useful_life());
    for (const std::string& text : issue_texts) write_line(text);
    printer.print_blank_line();
  }
  issue_texts.clear();
}

void RDA_Forensic_Report::print_row(Print& printer, RDA_Asset* asset, double remaining, double useful) {
  const Report_Entry row(asset->record(), asset->standard_name(), asset->amounts(), remaining, useful);
  printer.print_item(row, asset->standard_name());
}

// Category rows of a tail add to the year's totals as in the walk, so that
// no item is counted both in its category's sum and on its own.
void RDA_Forensic_Report::tail(Print& printer, const std::vector<Asset*>& assets, std::size_t from, bool earlier) {
  const int code = earlier ? asset_deleted : new_asset;
  for (std::size_t k = from; k < assets.size(); ++k) {
    RDA_Asset* asset = static_cast<RDA_Asset*>(assets[k]);
    if (asset->is_category()) {
      (earlier ? last_year_totals : this_year_totals) += asset->amounts();
      continue;
    }
    ++issue_counts[total_assets];
    ++issue_counts[code];
    if (summary_only) continue;
    print_row(printer, asset, remaining_life(asset), useful_life(asset));
    printer.print_line(rda_forensic_rows[static_cast<std::size_t>(code)]);
  }
}

void RDA_Forensic_Report::raise(int code) {
  ++issue_counts[code];
  issue_texts.push_back(rda_forensic_rows[static_cast<std::size_t>(code)]);
}

void RDA_Forensic_Report::raise_expected(int code, double expected) {
  ++issue_counts[code];
  std::string text = rda_forensic_rows[static_cast<std::size_t>(code)] + expected_middle[code - cost_too_high];
  append_right(text, money(expected), 11);
  issue_texts.push_back(std::move(text));
}

void RDA_Forensic_Report::check_matched(RDA_Asset* a, RDA_Asset* b, Step& s) {
  if (check_funding(a, b)) return;
  check_remaining_life(a, b, s);
  check_useful_life(a, b);
  if (check_cost(a, b, s)) return;
  check_expected_values(a, b, s);
}

// True when the checks stop here: either side is unfunded.
bool RDA_Forensic_Report::check_funding(RDA_Asset* a, RDA_Asset* b) {
  const bool earlier_unfunded = a->is_unfunded();
  const bool later_unfunded = b->is_unfunded();
  if (earlier_unfunded && !later_unfunded) raise(changed_to_funded);
  if (!earlier_unfunded && later_unfunded) raise(changed_to_unfunded);
  return earlier_unfunded || later_unfunded;
}

void RDA_Forensic_Report::check_remaining_life(RDA_Asset* a, RDA_Asset* b, Step& s) {
  const double a_rem = a->remaining_life();
  const double b_rem = b->remaining_life();
  const double b_use = b->useful_life();
  if (a_rem == 0) {
    ++issue_counts[to_be_maintained];
    if (b_rem == 0 || b_use - 1 > b_rem) {
      s.triple.fill((1 + rate) * a->cost());
      raise(maintenance_deferred);
      if (b_rem != 0) raise(life_increased);
    } else {
      s.maintenance_completed = true;
      raise(maintenance_completed);
    }
  } else if (b_rem == a_rem) {
    raise(life_not_changed);
  } else if (a_rem - 1 > b_rem) {
    raise(life_decreased_too_much);
  } else if (b_rem == a_rem - 1) {
    // the expected yearly decrease
  } else if (b_rem >= b_use - 1) {
    s.maintenance_completed = true;
    raise(maintenance_completed);
  } else if (b_rem > a_rem) {
    raise(life_increased);
  }
}

void RDA_Forensic_Report::check_useful_life(RDA_Asset* a, RDA_Asset* b) {
  if (a->useful_life() == b->useful_life() || a->remaining_life() == 0) return;
  raise(b->useful_life() > a->useful_life() ? useful_life_increased : useful_life_decreased);
}

// True when the checks stop here.
bool RDA_Forensic_Report::check_cost(RDA_Asset* a, RDA_Asset* b, const Step& s) {
  if (a->cost() == b->cost()) {
    raise(cost_not_changed);
    return true;
  }
  if (b->cost() == 0) {
    raise(missing_cost);
    return true;
  }
  if (!s.maintenance_completed) return false;
  add_liability(b->assigned_value(), expected_funded(b, (1 + rate) * a->cost()));
  return true;
}

// The cost grown by inflation, and the share of it that the elapsed part of
// the useful life should have funded.
void RDA_Forensic_Report::check_expected_values(RDA_Asset* a, RDA_Asset* b, Step& s) {
  const double expected_cost = (1 + rate) * a->cost();
  s.triple[0] = expected_cost;
  const int cost_side = band_side(b->cost(), expected_cost, error_band);
  if (cost_side < 0)
    raise_expected(cost_too_low, expected_cost);
  else if (cost_side > 0)
    raise_expected(cost_too_high, expected_cost);
  const double funded = expected_funded(b, expected_cost);
  s.triple[1] = s.triple[2] = funded;
  if (b->fully_funded_value() != 0) {
    const int funded_side = band_side(b->fully_funded_value(), funded, error_band);
    if (funded_side < 0)
      raise_expected(fully_funded_too_low, funded);
    else if (funded_side > 0)
      raise_expected(fully_funded_too_high, funded);
  }
  check_assigned_value(b, funded);
}

double RDA_Forensic_Report::expected_funded(RDA_Asset* b, double expected_cost) const {
  const double divisor = b->useful_life() == 0 ? 1 : b->useful_life();
  return (b->useful_life() - b->remaining_life()) / divisor * expected_cost;
}

void RDA_Forensic_Report::check_assigned_value(RDA_Asset* b, double funded) {
  const int side = add_liability(b->assigned_value(), funded);
  if (b->assigned_value() == 0)
    raise(no_assigned_value);
  else if (side < 0)
    raise_expected(assigned_too_low, funded);
  else if (side > 0)
    raise_expected(assigned_too_high, funded);
}

// Nothing assigned owes the whole expected funding; an assigned value below
// the band owes the rest of it. Returns the assigned value's side of the band
// (-1 when nothing is assigned).
int RDA_Forensic_Report::add_liability(double assigned, double funded) {
  const int side = assigned == 0 ? -1 : band_side(assigned, funded, error_band);
  if (side < 0) add_shortfall(funded - assigned);
  return side;
}

// The liability sums shortfalls only: nothing assigned against an expected
// funding below zero (a remaining life beyond the useful life) owes nothing
// and must not offset what other assets lack. NaN still flows in, as every
// other value does.
void RDA_Forensic_Report::add_shortfall(double amount) {
  if (amount < 0) return;
  unfunded_liability += amount;
}
