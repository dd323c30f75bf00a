/*
 * Gives report rows their in-place amount arithmetic and their trace text, and gives the
 * running-sum stack its two folding operations. Each row operator returns the row so calls can
 * chain. The stack folds its top row into the one below only while at least two rows are present,
 * so the bottom row pushed first stays.
 */
#include "reports/report_entry.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// The packed "00000000" of a row without a record.
constexpr std::int64_t no_record_id = 0x3030303030303030LL;

void write_trace_amounts(std::ostream& out, const Cost_Triple& amounts) {
  out << std::fixed << std::setprecision(2) << std::right;
  out << std::setw(12) << amounts[0] << ", " << std::setw(13) << amounts[1] << ", " << std::setw(13)
      << amounts[2];
}

}  // namespace

std::int64_t Report_Entry::id() const { return record_ == nullptr ? no_record_id : record_->id(); }

Report_Entry& Report_Entry::operator+=(const Report_Entry& row) {
  amounts_ += row.amounts_;
  return *this;
}

Report_Entry& Report_Entry::operator-=(const Report_Entry& row) {
  amounts_ = amounts_ - row.amounts_;
  return *this;
}

Report_Entry& Report_Entry::set_amounts(double x) {
  amounts_.fill(x);
  return *this;
}

Report_Entry& Report_Entry::add_amounts(const Cost_Triple& amounts) {
  amounts_ += amounts;
  return *this;
}

std::string Report_Entry::trace_text() const {
  std::ostringstream out;
  // The classic locale keeps the decimal point and digit grouping fixed whatever the global locale
  // is.
  out.imbue(std::locale::classic());
  if (record_ == nullptr) {
    out << "NULL AssetID ";
    if (!name_.empty()) out << name_;
    return out.str();
  }
  out << record_->id_text() << ' ' << std::right << std::setw(36) << record_->name() << ' ';
  write_trace_amounts(out, amounts_);
  return out.str();
}

// Only the amounts outlive the popped row.
void Report_Line_Stack::roll_up() {
  if (rows_.size() < 2) return;
  const Cost_Triple amounts = rows_.back().amounts();
  rows_.pop_back();
  rows_.back().add_amounts(amounts);
}

void Report_Line_Stack::subtract_top() {
  if (rows_.size() < 2) return;
  // Copied, because pop_back destroys the element a reference would name.
  const Report_Entry top_row = rows_.back();
  rows_.pop_back();
  rows_.back() -= top_row;
}
