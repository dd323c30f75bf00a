#ifndef REPORTS_REPORT_ENTRY_H_
#define REPORTS_REPORT_ENTRY_H_

#include <cstdint>
#include <deque>
#include <string>

#include "core/cost_triple.h"
#include "core/name_record.h"

// One report row, and the input event of the report state machine. The
// record is not owned; a row without one is the stack's bottom row or a
// closing row.
class Report_Entry {
 public:
  Report_Entry() = default;
  Report_Entry(Name_Record* record, const std::string& name) : record_(record), name_(name) {}
  Report_Entry(Name_Record* record, const std::string& name, const Cost_Triple& amounts,
               double remaining_life, double useful_life)
      : record_(record), name_(name), amounts_(amounts), remaining_life_(remaining_life),
        useful_life_(useful_life) {}

  Name_Record* record() const { return record_; }
  const std::string& name() const { return name_; }
  // Clamped like the triple: below 0 reads amount 0, above 2 amount 2.
  double amount(int i) const { return amounts_[i]; }
  const Cost_Triple& amounts() const { return amounts_; }
  // Truncated toward zero; -1 when the row carries no life.
  int remaining_life() const { return static_cast<int>(remaining_life_); }
  int useful_life() const { return static_cast<int>(useful_life_); }
  // Without a record: the packed "00000000".
  std::int64_t id() const;
  bool is_category() const { return record_ != nullptr && record_->is_category(); }
  bool is_subcategory() const { return record_ != nullptr && record_->is_subcategory(); }
  bool is_item() const { return record_ != nullptr && record_->is_item(); }
  // Any amount not zero: a heading row that carries amounts shows them.
  bool has_amounts() const { return amounts_[0] != 0 || amounts_[1] != 0 || amounts_[2] != 0; }

  Report_Entry& operator+=(const Report_Entry& row);
  Report_Entry& operator-=(const Report_Entry& row);
  Report_Entry& set_amounts(double x);
  Report_Entry& add_amounts(const Cost_Triple& amounts);

  // Number, standard name and amounts, for the trace line and error lines.
  std::string trace_text() const;

 private:
  Name_Record* record_ = nullptr;
  std::string name_;
  Cost_Triple amounts_;
  double remaining_life_ = -1.0;
  double useful_life_ = -1.0;
};

// The running sums of one report run. The caller pushes a bottom row first;
// the roll-ups never pop the last row.
class Report_Line_Stack {
 public:
  void push(const Report_Entry& row) { rows_.push_back(row); }
  Report_Entry& top() { return rows_.back(); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  // Pops the top row and adds its amounts into the new top.
  void roll_up();
  // Pops the top row and subtracts its amounts from the new top.
  void subtract_top();

 private:
  std::deque<Report_Entry> rows_;
};

#endif  // REPORTS_REPORT_ENTRY_H_
