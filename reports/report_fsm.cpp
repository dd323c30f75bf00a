#include "reports/report_fsm.h"

#include "core/logging.h"
#include "core/stores.h"

const std::int64_t revenue_heading_id = pack_asset_id("500.000.00");
const std::int64_t expense_heading_id = pack_asset_id("600.000.00");

namespace {

using State = Report_Fsm::State;
using Action = Report_Fsm::Action;

struct Transition {
  State next;
  Action action;
};

const char* const state_names[] = {"START   ", "NULLC   ", "NULLCA  ", "NULLCS  ", "NULLI   ", "NULLIC  ",
                                   "NULLICA ", "NULLICS ", "NULLIE  ", "NULLIEC ", "NULLIECA", "NULLIECS"};
const char* const event_names[] = {"A", "C", "S", "I", "E", "F"};
const char* const action_names[] = {"ASSET", "ERROR", "ACT01", "ACT02", "ACT03", "ACT04", "ACT05", "ACT06",
                                    "ACT07", "ACT08", "ACT09", "ACT10", "ACT11", "ACT12", "ACT13", "ACT14",
                                    "ACT15", "ACT16", "ACT17", "ACT18", "ACT19", "ACT20"};

// Rows: states; columns: events A, C, S, I, E, F. ACT01 (closing row with
// nothing open) does nothing; ACT18 to ACT20 close a revenue category that no
// expense category followed like any open category, with a grand total.
const Transition table[12][6] = {
    {{State::START, Action::ERROR}, {State::NULLC, Action::ACT07}, {State::START, Action::ERROR},
     {State::NULLI, Action::ACT13}, {State::START, Action::ERROR}, {State::START, Action::ACT01}},
    {{State::NULLCA, Action::ASSET}, {State::NULLC, Action::ACT08}, {State::NULLCS, Action::ACT09},
     {State::NULLC, Action::ERROR}, {State::NULLC, Action::ERROR}, {State::START, Action::ACT02}},
    {{State::NULLCA, Action::ASSET}, {State::NULLC, Action::ACT16}, {State::NULLCS, Action::ACT17},
     {State::NULLCA, Action::ERROR}, {State::NULLCA, Action::ERROR}, {State::START, Action::ACT02}},
    {{State::NULLCS, Action::ASSET}, {State::NULLC, Action::ACT11}, {State::NULLCS, Action::ACT12},
     {State::NULLCS, Action::ERROR}, {State::NULLCS, Action::ERROR}, {State::START, Action::ACT03}},
    {{State::NULLI, Action::ASSET}, {State::NULLIC, Action::ACT07}, {State::NULLI, Action::ERROR},
     {State::NULLI, Action::ERROR}, {State::NULLIE, Action::ACT14}, {State::START, Action::ACT18}},
    {{State::NULLICA, Action::ASSET}, {State::NULLIC, Action::ACT08}, {State::NULLICS, Action::ACT09},
     {State::NULLIC, Action::ERROR}, {State::NULLIE, Action::ACT10}, {State::START, Action::ACT19}},
    {{State::NULLICA, Action::ASSET}, {State::NULLIC, Action::ACT16}, {State::NULLICS, Action::ACT17},
     {State::NULLICA, Action::ERROR}, {State::NULLIE, Action::ACT10}, {State::START, Action::ACT19}},
    {{State::NULLICS, Action::ASSET}, {State::NULLIC, Action::ACT11}, {State::NULLICS, Action::ACT12},
     {State::NULLICS, Action::ERROR}, {State::NULLIE, Action::ACT15}, {State::START, Action::ACT20}},
    {{State::NULLIE, Action::ASSET}, {State::NULLIEC, Action::ACT07}, {State::NULLIE, Action::ERROR},
     {State::NULLIE, Action::ERROR}, {State::NULLIE, Action::ERROR}, {State::START, Action::ACT04}},
    {{State::NULLIECA, Action::ASSET}, {State::NULLIEC, Action::ACT08}, {State::NULLIECS, Action::ACT09},
     {State::NULLIEC, Action::ERROR}, {State::NULLIEC, Action::ERROR}, {State::START, Action::ACT05}},
    {{State::NULLIECA, Action::ASSET}, {State::NULLIEC, Action::ACT16}, {State::NULLIECS, Action::ACT17},
     {State::NULLIECA, Action::ERROR}, {State::NULLIECA, Action::ERROR}, {State::START, Action::ACT05}},
    {{State::NULLIECS, Action::ASSET}, {State::NULLIEC, Action::ACT11}, {State::NULLIECS, Action::ACT12},
     {State::NULLIECS, Action::ERROR}, {State::NULLIECS, Action::ERROR}, {State::START, Action::ACT06}},
};

// The steps the actions are made of, in the order they run.
enum Step {
  END,           // no further step
  SUBTOTAL,      // subtotal of the top row under its own name
  SUBTOTAL_UP,   // subtotal of the top row, then roll it up
  TOTAL_UP,      // total of the top row under its own name, then roll it up
  REVENUE,       // total of the top row labelled "Revenue "
  REVENUE_UP,    // the same, then roll it up
  GRAND,         // total of the top row labelled "Grand "
  BUDGET,        // "Expense " total, subtract it, "Excess(deficiency) " total
  CATEGORY,      // push the row and print its category heading
  SUBCATEGORY,   // push the row and print its subcategory heading
};

const Step action_steps[][5] = {
    {END},                                        // ASSET (handled apart)
    {END},                                        // ERROR (handled apart)
    {END},                                        // ACT01
    {TOTAL_UP, GRAND, END},                       // ACT02
    {SUBTOTAL_UP, TOTAL_UP, GRAND, END},          // ACT03
    {BUDGET, END},                                // ACT04
    {TOTAL_UP, BUDGET, END},                      // ACT05
    {SUBTOTAL_UP, TOTAL_UP, BUDGET, END},         // ACT06
    {CATEGORY, END},                              // ACT07
    {TOTAL_UP, CATEGORY, END},                    // ACT08
    {SUBCATEGORY, END},                           // ACT09
    {TOTAL_UP, REVENUE, CATEGORY, END},           // ACT10
    {SUBTOTAL_UP, TOTAL_UP, CATEGORY, END},       // ACT11
    {SUBTOTAL_UP, SUBCATEGORY, END},              // ACT12
    {CATEGORY, END},                              // ACT13
    {REVENUE_UP, CATEGORY, END},                  // ACT14
    {SUBTOTAL_UP, TOTAL_UP, REVENUE, CATEGORY, END},  // ACT15
    {TOTAL_UP, CATEGORY, END},                    // ACT16
    {SUBTOTAL, SUBCATEGORY, END},                 // ACT17: the category stays open
    {TOTAL_UP, GRAND, END},                       // ACT18
    {TOTAL_UP, TOTAL_UP, GRAND, END},             // ACT19
    {SUBTOTAL_UP, TOTAL_UP, TOTAL_UP, GRAND, END},    // ACT20
};

}  // namespace

Report_Fsm::Event Report_Fsm::event_of(const Report_Entry& row) {
  // The category flag wins over any other flag a record might carry.
  if (row.is_category()) {
    if (row.id() == revenue_heading_id) return I;
    if (row.id() == expense_heading_id) return E;
    return C;
  }
  if (row.is_subcategory()) return row.is_item() ? F : S;
  return row.is_item() ? A : F;
}

bool Report_Fsm::delta(const Report_Entry& row, Report_Line_Stack& stack) {
  if (stack.empty()) stack.push(Report_Entry());
  const Event event = event_of(row);
  const Transition& step = table[state_][event];
  const State old_state = state_;
  state_ = step.next;
  if (debug) trace(old_state, event, step.action, stack.size(), row);
  perform(step.action, row, stack);
  return true;
}

void Report_Fsm::trace(State old_state, Event event, Action action, std::size_t size,
                       const Report_Entry& row) const {
  log_line(std::string("delta(") + state_names[old_state] + ", " + event_names[event] + ") = (" +
           state_names[state_] + ", " + action_names[action] + ") [" + std::to_string(size) + "]  " +
           row.trace_text());
}

void Report_Fsm::perform(Action action, const Report_Entry& row, Report_Line_Stack& stack) {
  if (action == ASSET) {
    stack.top() += row;
    printer_->print_item(row, stack.top().name());
    return;
  }
  if (action == ERROR) {
    if (report_drops_ && event_of(row) == A) log_error("Report row dropped: " + row.trace_text());
    return;
  }
  for (const Step* step = action_steps[action]; *step != END; ++step) run_step(*step, row, stack);
}

void Report_Fsm::run_step(int step, const Report_Entry& row, Report_Line_Stack& stack) {
  Report_Entry& top = stack.top();
  switch (step) {
    case SUBTOTAL:
    case SUBTOTAL_UP:
      printer_->print_subtotal(top, top.name());
      break;
    case TOTAL_UP:
      printer_->print_total(top, top.name());
      break;
    case REVENUE:
    case REVENUE_UP:
      printer_->print_total(top, "Revenue ");
      break;
    case GRAND:
      printer_->print_total(top, "Grand ");
      break;
    case BUDGET:
      printer_->print_total(top, "Expense ");
      stack.subtract_top();
      printer_->print_total(stack.top(), "Excess(deficiency) ");
      break;
    case CATEGORY:
      stack.push(row);
      printer_->print_category(stack.top());
      break;
    case SUBCATEGORY:
      stack.push(row);
      printer_->print_subcategory(stack.top());
      break;
  }
  if (step == SUBTOTAL_UP || step == TOTAL_UP || step == REVENUE_UP) stack.roll_up();
}
