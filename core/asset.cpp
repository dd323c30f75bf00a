/*
 * Formats the three kinds of asset as fixed-width text lines and as colon-separated number fields.
 * Every formatter borrows one shared classic-locale stream, reset on each borrow, and copies its
 * text out with str() before returning. A result therefore never depends on the global locale or
 * on a previous line's flags. Category records print only the number and name columns; every other
 * record appends its figures.
 */
#include "core/asset.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "core/money.h"

namespace {

// Lines are composed one at a time, so one classic-locale stream serves them
// all; building and imbuing a stream per line cost more than the line itself.
// Each use starts empty and with the default format.
std::ostringstream& classic_stream() {
  static std::ostringstream out = [] {
    std::ostringstream made;
    made.imbue(std::locale::classic());
    return made;
  }();
  // Resetting the contents, error state, flags, precision, width and fill means the returned
  // reference is valid only until the next call, which empties it again.
  out.str(std::string());
  out.clear();
  // Default float format with precision six: 1234567.5 prints as 1.23457e+06, 2.5 as 2.5 and 3.0
  // as 3.
  out.flags(std::ios_base::dec | std::ios_base::skipws);
  out.precision(6);
  out.width(0);
  out.fill(' ');
  return out;
}

// Number column and name column, shared by every kind.
void write_head(std::ostream& out, const Asset& asset, const std::string& shown_name, int name_width) {
  // Widths are minimums: the number takes 10, then a space, the name 40 here, then a space, so a
  // category line is 52 characters and a longer name pushes everything right.
  out << std::left << std::setw(10) << asset_id_text(asset.id()) << ' ';
  out << std::left << std::setw(name_width) << shown_name << ' ';
}

void write_money(std::ostream& out, double value) {
  out << std::right << std::setw(13) << money(value);
}

}  // namespace

Audited_Asset::Audited_Asset(Name_Record* record, const std::string& input_name, double operating_fund,
                             double replacement_fund, double total)
    : Asset(record, input_name) {
  amounts_ = Cost_Triple(operating_fund, replacement_fund, total);
}

// A full line is 52 plus three 13-wide amounts and the two spaces between them, 93 characters.
std::string Audited_Asset::report_line(const std::string& shown_name) {
  std::ostringstream& out = classic_stream();
  write_head(out, *this, shown_name, 40);
  if (!is_category()) {
    write_money(out, amounts_[0]);
    out << ' ';
    write_money(out, amounts_[1]);
    out << ' ';
    write_money(out, amounts_[2]);
  }
  return out.str();
}

std::string Audited_Asset::csv_fields() {
  std::ostringstream& out = classic_stream();
  out << amounts_[0] << ':' << amounts_[1] << ':' << amounts_[2] << ':';
  return out.str();
}

Unaudited_Asset::Unaudited_Asset(Name_Record* record, const std::string& input_name, double amount)
    : Asset(record, input_name) {
  amounts_[0] = amount;
}

// The amount is followed by a space, giving 67 characters.
std::string Unaudited_Asset::report_line(const std::string& shown_name) {
  std::ostringstream& out = classic_stream();
  write_head(out, *this, shown_name, 40);
  if (!is_category()) {
    write_money(out, amounts_[0]);
    out << ' ';
  }
  return out.str();
}

std::string Unaudited_Asset::csv_fields() {
  std::ostringstream& out = classic_stream();
  out << amounts_[0] << ':';
  return out.str();
}

RDA_Asset::RDA_Asset(Name_Record* record, const std::string& category, const std::string& input_name,
                     double remaining_life, double useful_life, double cost, double fully_funded_value,
                     double assigned_value)
    : Asset(record, input_name), category_(category), remaining_life_(remaining_life), useful_life_(useful_life) {
  amounts_ = Cost_Triple(cost, fully_funded_value, assigned_value);
}

RDA_Asset::RDA_Asset(Name_Record* record, const std::string& text) : Asset(record, text), category_(text) {}

// Columns of 10, 1, 16, 1, 38 and 1 make 67 before the figures; the two 3-wide lives with their
// spaces and the three amounts bring the line to 116.
std::string RDA_Asset::report_line(const std::string& shown_name) {
  std::ostringstream& out = classic_stream();
  out << std::left << std::setw(10) << asset_id_text(id()) << ' ';
  out << std::left << std::setw(16) << category_ << ' ';
  out << std::left << std::setw(38) << shown_name << ' ';
  if (!is_category()) {
    out << std::right << std::setw(3) << remaining_life_ << ' ';
    out << std::right << std::setw(3) << useful_life_ << ' ';
    write_money(out, amounts_[0]);
    out << ' ';
    write_money(out, amounts_[1]);
    out << ' ';
    write_money(out, amounts_[2]);
  }
  return out.str();
}

std::string RDA_Asset::csv_fields() {
  std::ostringstream& out = classic_stream();
  out << remaining_life_ << ':' << useful_life_ << ':' << amounts_[0] << ':' << amounts_[1] << ':'
      << amounts_[2] << ':';
  return out.str();
}

bool RDA_Asset::is_unfunded() const {
  // Only a life above 90 counts, so 90 is not unfunded and 90.5 is. Otherwise the three amounts
  // must sum to exactly zero, so 100, -60 and -40 also count.
  if (useful_life_ > 90.0) return true;
  const double sum = amounts_[0] + amounts_[1] + amounts_[2];
  return sum == 0.0;
}

bool asset_id_less(const Asset* a, const Asset* b) { return a->id() < b->id(); }

double rda_remaining_life(Asset* asset) {
  // Any asset not of the reserve-study kind, including null, gives -1.0.
  const RDA_Asset* rda_asset = dynamic_cast<const RDA_Asset*>(asset);
  return rda_asset == nullptr ? -1.0 : rda_asset->remaining_life();
}

double rda_useful_life(Asset* asset) {
  const RDA_Asset* rda_asset = dynamic_cast<const RDA_Asset*>(asset);
  return rda_asset == nullptr ? -1.0 : rda_asset->useful_life();
}
