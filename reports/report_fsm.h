#ifndef REPORTS_REPORT_FSM_H_
#define REPORTS_REPORT_FSM_H_

#include <cstdint>
#include <string>

#include "reports/print.h"
#include "reports/report_entry.h"

// The report state machine: fed one row per category, subcategory and item
// in asset-number order and then a closing row (a record without a kind
// flag), it prints headings, items, subtotals and totals through the
// printer and keeps the running sums on the caller's stack. A document
// with revenue (500.000.00) and expense (600.000.00) categories ends with
// their totals and the excess; any other ends with a grand total.

// The numbers of the revenue and expense headings (the events I and E).
extern const std::int64_t revenue_heading_id;
extern const std::int64_t expense_heading_id;

class Report_Fsm {
 public:
  enum State { START, NULLC, NULLCA, NULLCS, NULLI, NULLIC, NULLICA, NULLICS, NULLIE, NULLIEC, NULLIECA, NULLIECS };
  enum Event { A, C, S, I, E, F };
  enum Action {
    ASSET, ERROR, ACT01, ACT02, ACT03, ACT04, ACT05, ACT06, ACT07, ACT08, ACT09,
    ACT10, ACT11, ACT12, ACT13, ACT14, ACT15, ACT16, ACT17, ACT18, ACT19, ACT20
  };

  // The printer is not owned and must outlive the machine.
  explicit Report_Fsm(Print* printer) : state_(START), printer_(printer) {}

  // One step; always true. An empty stack gets its bottom row first.
  bool delta(const Report_Entry& row, Report_Line_Stack& stack);

  // A dropped item row is reported as an error line unless this is off (a
  // second run over the same rows, such as the row titles, turns it off).
  void set_report_drops(bool on) { report_drops_ = on; }

  State state() const { return state_; }
  static Event event_of(const Report_Entry& row);

 private:
  void perform(Action action, const Report_Entry& row, Report_Line_Stack& stack);
  void run_step(int step, const Report_Entry& row, Report_Line_Stack& stack);
  void trace(State old_state, Event event, Action action, std::size_t size, const Report_Entry& row) const;

  State state_;
  Print* printer_;
  bool report_drops_ = true;
};

#endif  // REPORTS_REPORT_FSM_H_
