/*
 * Exercises the report state machine by feeding it rows built from "number:name:amount" texts and
 * recording each printer call as a short string. It compares those strings, plus any console line
 * such as a dropped-row error, with expected sequences. run_rows pushes the bottom row, feeds the
 * rows, then feeds a closing Fini row and checks that the machine is back in START. Further tests
 * cover the debug trace line, the bottom row delta adds to an empty stack, events from record kind
 * flags, row accessors, and the stack's roll-up and subtract behaviour.
 */
#include "reports/report_fsm.h"

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "core/logging.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// Writes one short line per call, with the first amount.
class Recording_Printer : public Print {
 public:
  Recording_Printer() : Print(false, 1) {}

  void print_line(const std::string& text) override { calls.push_back(text); }
  void print_blank_line() override { calls.push_back(""); }
  void print_category(const Report_Entry& row) override { calls.push_back("C " + row.name()); }
  void print_heading(const std::string&, const std::string&, unsigned) override { calls.push_back("heading"); }
  void print_item(const Report_Entry& row, const std::string& category_name) override {
    // Items record the category name the machine passes, which is the top row's name, so the
    // expected strings show where each item was summed.
    calls.push_back("A " + row.name() + " " + amount(row) + " in " + category_name);
  }
  void print_subcategory(const Report_Entry& row) override { calls.push_back("S " + row.name()); }
  void print_subtotal(const Report_Entry& row, const std::string& label) override {
    calls.push_back("subtotal " + label + "= " + amount(row));
  }
  void print_total(const Report_Entry& row, const std::string& label) override {
    calls.push_back("total " + label + "= " + amount(row));
  }

  std::vector<std::string> calls;

 private:
  // Only the first of the three amounts is shown, with the stream's default formatting, so 10.0
  // prints as 10 and -40 as -40.
  static std::string amount(const Report_Entry& row) {
    std::ostringstream out;
    out << row.amount(0);
    return out.str();
  }
};

// Rows from "number:name:amount" texts, the records kept alive here.
class Rows {
 public:
  Report_Entry row(const std::string& text) {
    const std::vector<std::string> f = split_fields(text);
    // A deque keeps earlier records in place as new ones are added, so the record pointers in rows
    // already handed out stay valid.
    records_.emplace_back(pack_asset_id(f[0]), f[1]);
    // A missing amount field reads 0, since heading rows are written without one.
    const double amount = f.size() > 2 ? std::stod(f[2]) : 0.0;
    // Only the first amount is set; the -1 lives make the life accessors read -1.
    return Report_Entry(&records_.back(), f[1], Cost_Triple(amount, 0, 0), -1.0, -1.0);
  }

 private:
  std::deque<Name_Record> records_;
};

// Feeds the rows and a closing row; the printer's calls, with any console
// line after them.
std::vector<std::string> run_rows(const std::vector<std::string>& texts, bool report_drops = true) {
  Rows rows;
  Recording_Printer printer;
  Report_Fsm fsm(&printer);
  fsm.set_report_drops(report_drops);
  Report_Line_Stack stack;
  // The bottom row collects the category totals and is what the grand total or the excess prints.
  stack.push(Report_Entry());
  // Captures console and log output, so the dropped-row error line can be compared too.
  Output_Capture capture;
  for (const std::string& text : texts) fsm.delta(rows.row(text), stack);
  // The closing row: a record with no kind flag gives event F.
  Name_Record fini("Fini");
  fsm.delta(Report_Entry(&fini, "Fini"), stack);
  // Holds for every case because the F column of each table row leads to START.
  EXPECT_EQ(fsm.state(), Report_Fsm::START);
  std::vector<std::string> calls = printer.calls;
  // Console lines go after all printer calls, so an error line appears last whatever row caused
  // it.
  for (const std::string& line : lines_of(capture.console())) calls.push_back(line);
  return calls;
}

struct Fsm_Case {
  const char* what;
  std::vector<std::string> rows;
  std::vector<std::string> expected;
};

// In the budget case, Expense (event E) in NULLICA runs ACT10: Keys' total 5 rolls into Income,
// giving 105, which prints as Revenue without rolling up, and Expense is pushed on top. At the
// close ACT06 rolls Office 20 into Admin and Admin 50 into Expense, prints Expense 50, subtracts
// it from Income and prints Excess 55.
const Fsm_Case fsm_cases[] = {
    {"two categories with subcategories",
     {"100.000.00:Cat1", "100.001.00:Sub1", "100.001.01:a:10", "100.001.02:b:20", "200.000.00:Cat2",
      "200.001.00:Sub2", "200.001.01:c:5"},
     {"C Cat1", "S Sub1", "A a 10 in Sub1", "A b 20 in Sub1", "subtotal Sub1= 30", "total Cat1= 30", "C Cat2",
      "S Sub2", "A c 5 in Sub2", "subtotal Sub2= 5", "total Cat2= 5", "total Grand = 35"}},
    {"direct items, then a subcategory",
     {"100.000.00:Cat", "100.000.01:d:7", "100.001.00:Sub", "100.001.01:e:3"},
     {"C Cat", "A d 7 in Cat", "subtotal Cat= 7", "S Sub", "A e 3 in Sub", "subtotal Sub= 3", "total Cat= 10",
      "total Grand = 10"}},
    {"a budget: revenue, expense and the excess",
     {"500.000.00:Income", "505.000.00:Dues", "505.000.01:dues:100", "510.000.00:Keys", "510.000.01:keys:5",
      "600.000.00:Expense", "640.000.00:Admin", "640.000.01:audit:30", "640.001.00:Office", "640.001.01:paper:20"},
     {"C Income", "C Dues", "A dues 100 in Dues", "total Dues= 100", "C Keys", "A keys 5 in Keys",
      "total Keys= 5", "total Revenue = 105", "C Expense", "C Admin", "A audit 30 in Admin", "subtotal Admin= 30",
      "S Office", "A paper 20 in Office", "subtotal Office= 20", "total Admin= 50", "total Expense = 50",
      "total Excess(deficiency) = 55"}},
    {"revenue with direct items only, expense larger",
     {"500.000.00:Income", "500.000.01:dues:100", "600.000.00:Expense", "600.000.01:x:140"},
     {"C Income", "A dues 100 in Income", "total Revenue = 100", "C Expense", "A x 140 in Expense",
      "total Expense = 140", "total Excess(deficiency) = -40"}},
    {"an item before any category is dropped with an error line",
     {"100.000.01:stray:9", "100.000.00:Cat", "100.000.02:ok:1"},
     {"C Cat", "A ok 1 in Cat", "total Cat= 1", "total Grand = 1",
      "[ERROR] Report row dropped: 100.000.01                                stray         9.00,          0.00,  "
      "        0.00"}},
    {"an expense category first is dropped; its categories run as ordinary ones",
     {"600.000.00:Expense", "640.000.00:Admin", "640.000.01:a:5"},
     {"C Admin", "A a 5 in Admin", "total Admin= 5", "total Grand = 5"}},
    {"a subcategory right under revenue is dropped silently",
     {"500.000.00:Income", "500.001.00:Sub", "500.000.01:a:4", "600.000.00:Expense"},
     {"C Income", "A a 4 in Income", "total Revenue = 4", "C Expense", "total Expense = 0",
      "total Excess(deficiency) = 4"}},
    {"revenue without expense, with direct items",
     {"500.000.00:Income", "500.000.01:dues:10"},
     {"C Income", "A dues 10 in Income", "total Income= 10", "total Grand = 10"}},
    {"revenue without expense, ending in a subcategory",
     {"500.000.00:Income", "505.000.00:Dues", "505.001.00:Owners", "505.001.01:dues:100"},
     {"C Income", "C Dues", "S Owners", "A dues 100 in Owners", "subtotal Owners= 100", "total Dues= 100",
      "total Income= 100", "total Grand = 100"}},
    {"revenue without expense, ending in a category with items",
     {"500.000.00:Income", "505.000.00:Dues", "505.000.01:dues:100", "510.000.00:Keys", "510.000.01:keys:5"},
     {"C Income", "C Dues", "A dues 100 in Dues", "total Dues= 100", "C Keys", "A keys 5 in Keys",
      "total Keys= 5", "total Income= 105", "total Grand = 105"}},
    {"a category with nothing under it closes before the next one",
     {"100.000.00:Empty", "200.000.00:Cat2", "200.000.01:x:3"},
     {"C Empty", "total Empty= 0", "C Cat2", "A x 3 in Cat2", "total Cat2= 3", "total Grand = 3"}},
    {"an empty category inside revenue and inside expense",
     {"500.000.00:Income", "505.000.00:Empty", "510.000.00:Keys", "510.000.01:keys:5", "600.000.00:Expense",
      "640.000.00:None", "650.000.00:Admin", "650.000.01:audit:2"},
     {"C Income", "C Empty", "total Empty= 0", "C Keys", "A keys 5 in Keys", "total Keys= 5", "total Revenue = 5",
      "C Expense", "C None", "total None= 0", "C Admin", "A audit 2 in Admin", "total Admin= 2",
      "total Expense = 2", "total Excess(deficiency) = 3"}},
    {"expense right after a revenue subcategory",
     {"500.000.00:Income", "505.000.00:Dues", "505.001.00:Owners", "505.001.01:dues:100", "600.000.00:Expense",
      "600.000.01:x:30"},
     {"C Income", "C Dues", "S Owners", "A dues 100 in Owners", "subtotal Owners= 100", "total Dues= 100",
      "total Revenue = 100", "C Expense", "A x 30 in Expense", "total Expense = 30",
      "total Excess(deficiency) = 70"}},
    {"a second revenue category is dropped; its items stay in the first",
     {"500.000.00:Income", "500.000.01:a:4", "500.000.00:Again", "500.000.02:b:6", "600.000.00:Expense"},
     {"C Income", "A a 4 in Income", "A b 6 in Income", "total Revenue = 10", "C Expense", "total Expense = 0",
      "total Excess(deficiency) = 10"}},
    {"revenue and expense after an ordinary category are dropped",
     {"100.000.00:Cat", "100.000.01:a:2", "500.000.00:Income", "100.000.02:b:3", "600.000.00:Expense",
      "100.000.03:c:4"},
     {"C Cat", "A a 2 in Cat", "A b 3 in Cat", "A c 4 in Cat", "total Cat= 9", "total Grand = 9"}},
    {"revenue right after an empty ordinary category is dropped",
     {"100.000.00:Cat", "500.000.00:Income", "500.000.01:a:1"},
     {"C Cat", "A a 1 in Cat", "total Cat= 1", "total Grand = 1"}},
    {"a subcategory before any category is dropped silently",
     {"100.001.00:Sub", "100.000.00:Cat", "100.000.01:a:1"},
     {"C Cat", "A a 1 in Cat", "total Cat= 1", "total Grand = 1"}},
    {"an empty report prints nothing", {}, {}},
};

TEST(Report_Fsm_Test, RowSequences) {
  for (const Fsm_Case& c : fsm_cases) EXPECT_EQ(run_rows(c.rows), c.expected) << c.what;
}

TEST(Report_Fsm_Test, ASecondRunOverTheSameRowsReportsNoDrop) {
  // The stray item is still dropped by the ERROR action, but with drops not reported no error line
  // follows the totals.
  const std::vector<std::string> calls = run_rows({"100.000.01:stray:9", "100.000.00:Cat"}, false);
  EXPECT_EQ(calls, (std::vector<std::string>{"C Cat", "total Cat= 0", "total Grand = 0"}));
}

TEST(Report_Fsm_Test, TraceLineOfTheFirstCategory) {
  Rows rows;
  Recording_Printer printer;
  Report_Fsm fsm(&printer);
  Report_Line_Stack stack;
  stack.push(Report_Entry());
  Output_Capture capture;
  // debug is global state; it is switched off again so later tests print no trace.
  debug = true;
  fsm.delta(rows.row("100.000.00:Grounds"), stack);
  debug = false;
  // The size in brackets is the stack before the action runs, here only the bottom row; the name
  // is right-aligned in 36 columns and the three amounts follow in fixed two-decimal form.
  EXPECT_EQ(capture.console(),
            "delta(START   , C) = (NULLC   , ACT07) [1]  100.000.00                              Grounds"
            "         0.00,          0.00,          0.00\n");
  // The trace reaches the log with the same text as the console.
  EXPECT_EQ(capture.log(), capture.console());
}

TEST(Report_Fsm_Test, AnEmptyStackGetsItsBottomRow) {
  Rows rows;
  Recording_Printer printer;
  Report_Fsm fsm(&printer);
  Report_Line_Stack stack;
  // Nothing was pushed, so delta adds the bottom row before the stray item is dropped, and the
  // stack holds just that row.
  fsm.delta(rows.row("100.000.01:stray:9"), stack);
  EXPECT_EQ(stack.size(), 1u);
  fsm.delta(rows.row("100.000.00:Cat"), stack);
  // A row with no record also gives F and closes the report like the Fini row.
  fsm.delta(Report_Entry(), stack);
  EXPECT_EQ(printer.calls, (std::vector<std::string>{"C Cat", "total Cat= 0", "total Grand = 0"}));
}

TEST(Report_Fsm_Test, EventsFromTheKindFlags) {
  Rows rows;
  EXPECT_EQ(Report_Fsm::event_of(rows.row("500.000.00:Income")), Report_Fsm::I);
  EXPECT_EQ(Report_Fsm::event_of(rows.row("600.000.00:Expense")), Report_Fsm::E);
  // A category number other than the two heading numbers is an ordinary category.
  EXPECT_EQ(Report_Fsm::event_of(rows.row("5.000.00:Other")), Report_Fsm::C);
  EXPECT_EQ(Report_Fsm::event_of(rows.row("500.001.00:Sub")), Report_Fsm::S);
  EXPECT_EQ(Report_Fsm::event_of(rows.row("500.000.01:Item")), Report_Fsm::A);
  Name_Record fini("Fini");
  EXPECT_EQ(Report_Fsm::event_of(Report_Entry(&fini, "Fini")), Report_Fsm::F);
  EXPECT_EQ(Report_Fsm::event_of(Report_Entry()), Report_Fsm::F);
}

TEST(Report_Entry_Test, AmountsAndLives) {
  const Report_Entry row(nullptr, "x", Cost_Triple(1, 2, 3), 6.9, -1.0);
  // Indices outside 0 to 2 are clamped by the triple: -1 reads the first amount, 3 the last.
  EXPECT_EQ(row.amount(-1), 1);
  EXPECT_EQ(row.amount(3), 3);
  // 6.9 truncates toward zero to 6; -1 is the no-life value.
  EXPECT_EQ(row.remaining_life(), 6);
  EXPECT_EQ(row.useful_life(), -1);
  // A row without a record reports the packed no-record id, which renders as 000.000.00.
  EXPECT_EQ(asset_id_text(row.id()), "000.000.00");
  // Without a record the trace is the fixed prefix and the row's own name, with no amounts.
  EXPECT_EQ(row.trace_text(), "NULL AssetID x");
  EXPECT_EQ(Report_Entry().trace_text(), "NULL AssetID ");
}

TEST(Report_Line_Stack_Test, RollUpAndSubtractKeepTheBottomRow) {
  Report_Line_Stack stack;
  stack.push(Report_Entry(nullptr, "bottom", Cost_Triple(100, 0, 0), -1, -1));
  stack.push(Report_Entry(nullptr, "top", Cost_Triple(30, 1, 2), -1, -1));
  // Amounts subtract element by element: (100,0,0) minus (30,1,2) is (70,-1,-2), and the top row
  // is popped.
  stack.subtract_top();
  EXPECT_EQ(stack.top().amounts(), Cost_Triple(70, -1, -2));
  EXPECT_EQ(stack.top().name(), "bottom");
  // With only the bottom row left, both calls return early, leaving size and amounts as they were.
  stack.roll_up();
  stack.subtract_top();
  EXPECT_EQ(stack.size(), 1u);
  EXPECT_EQ(stack.top().amounts(), Cost_Triple(70, -1, -2));
}

// Each roll-up pops one row into the row below it, down to the bottom row:
// the only row above the bottom row folds into it and leaves the bottom row
// alone on the stack, which a further roll-up leaves as it is.
TEST(Report_Line_Stack_Test, RollUpFoldsTheLastRowIntoTheBottomRow) {
  Report_Line_Stack stack;
  stack.push(Report_Entry(nullptr, "bottom", Cost_Triple(100, 0, 0), -1, -1));
  stack.push(Report_Entry(nullptr, "category", Cost_Triple(30, 1, 2), -1, -1));
  stack.push(Report_Entry(nullptr, "subcategory", Cost_Triple(5, 5, 5), -1, -1));
  // First roll-up: (5,5,5) into (30,1,2) gives (35,6,7); second: into (100,0,0) gives (135,6,7);
  // the third finds one row and changes nothing.
  const struct {
    std::size_t size;
    const char* top;
    Cost_Triple amounts;
  } after[] = {
      {2, "category", Cost_Triple(35, 6, 7)},
      {1, "bottom", Cost_Triple(135, 6, 7)},
      {1, "bottom", Cost_Triple(135, 6, 7)},
  };
  for (const auto& expected : after) {
    stack.roll_up();
    EXPECT_EQ(stack.size(), expected.size) << expected.top;
    EXPECT_EQ(stack.top().name(), expected.top);
    EXPECT_EQ(stack.top().amounts(), expected.amounts) << expected.top;
  }
}

}  // namespace
