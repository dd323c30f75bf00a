#ifndef REPORTS_PRINT_CSV_H_
#define REPORTS_PRINT_CSV_H_

#include <string>
#include <vector>

#include "reports/print.h"

// Colon-separated printers: they write nothing themselves but collect lines
// in a vector that `lines()` hands to the caller, who owns it from then on
// (the printer never frees it). Every field is followed by ':'. Separators
// are cut from a run of 14 colons, so a line holds at most 14 fields.
//
// Collected_Lines  the vector a printer collects into
// PrintCSV         the raw yearly reports
// PrintRDACSV      the reserve-study category file
// PrintCSVCan      the values of the standard-name reports
// PrintRDACSVCan   the reserve-study standard-name values
// PrintRowTitles   the row titles of the standard-name files

extern const std::string csv_colons;
extern const std::string csv_can_colons;

// An amount rounded to 15 significant digits and at most 6 decimals, in
// fixed notation without trailing zeros and never with an exponent; what
// rounds to zero is "0": 199097, -10934.88, 6352.944, 2500000.
std::string csv_amount(double value);
// The same text appended to `line`.
void append_csv_amount(std::string& line, double value);

// The vector a printer collects into. It is freed with the printer unless
// it was handed over, after which the new owner must keep it while the
// printer still writes.
class Collected_Lines {
 public:
  Collected_Lines() : lines_(new std::vector<std::string>()) {}
  ~Collected_Lines() {
    if (!handed_over_) delete lines_;
  }
  Collected_Lines(const Collected_Lines&) = delete;
  Collected_Lines& operator=(const Collected_Lines&) = delete;

  void push_back(const std::string& line) { lines_->push_back(line); }
  // A line is composed in one reused buffer and copied in at its own size:
  // most are short, and a fresh string per line cost an allocation.
  std::string& start_line() {
    buffer_.clear();
    return buffer_;
  }
  void add_started_line() { lines_->push_back(buffer_); }
  std::vector<std::string>* hand_over() {
    handed_over_ = true;
    return lines_;
  }

 private:
  std::vector<std::string>* lines_;
  std::string buffer_;
  bool handed_over_ = false;
};

// Lines of the raw yearly reports; each carries its own number and name.
class PrintCSV : public Print {
 public:
  PrintCSV(bool summary, int fields, int amount_columns);

  void print_line(const std::string& text) override;
  void print_blank_line() override;
  void print_category(const Report_Entry& row) override;
  void print_heading(const std::string&, const std::string&, unsigned) override {}
  void print_item(const Report_Entry& row, const std::string& category_name) override;
  void print_subcategory(const Report_Entry& row) override;
  void print_subtotal(const Report_Entry& row, const std::string& label) override;
  void print_total(const Report_Entry& row, const std::string& label) override;

  std::vector<std::string>* lines() { return lines_.hand_over(); }

 protected:
  // A heading that carries amounts has them in the amount fields.
  void heading_line(const Report_Entry& row, std::size_t digits);
  void closing_line(const Report_Entry& row, const std::string& label, const char* kind);

  std::string empty_row_;
  std::string total_suffix_;
  std::string category_suffix_;
  Collected_Lines lines_;
};

// The reserve-study category file: its item line adds both lives, and stays
// in summary mode.
class PrintRDACSV : public PrintCSV {
 public:
  PrintRDACSV(bool summary, int fields, int amount_columns) : PrintCSV(summary, fields, amount_columns) {}

  void print_item(const Report_Entry& row, const std::string& category_name) override;
};

// Value lines of the standard-name reports: the number and name of each line
// come from the row titles. Note the order of the two counts.
class PrintCSVCan : public Print {
 public:
  PrintCSVCan(bool summary, int amount_columns, int fields);

  void print_line(const std::string& text) override;
  void print_blank_line() override;
  void print_category(const Report_Entry& row) override;
  void print_heading(const std::string&, const std::string&, unsigned) override {}
  void print_item(const Report_Entry& row, const std::string& category_name) override;
  void print_subcategory(const Report_Entry& row) override;
  void print_subtotal(const Report_Entry& row, const std::string& label) override;
  void print_total(const Report_Entry& row, const std::string& label) override;

  std::vector<std::string>* lines() { return lines_.hand_over(); }

 protected:
  std::string empty_row_;
  std::string total_suffix_;
  Collected_Lines lines_;
};

// The reserve-study standard-name values: both lives (empty when the row
// has none) before the amounts.
class PrintRDACSVCan : public PrintCSVCan {
 public:
  PrintRDACSVCan(bool summary, int amount_columns, int fields) : PrintCSVCan(summary, amount_columns, fields) {}

  void print_item(const Report_Entry& row, const std::string& category_name) override;
};

// The row titles of the standard-name files: one two-field title for every
// line the value printers write for the same rows.
class PrintRowTitles : public Print {
 public:
  PrintRowTitles(bool summary, int amount_columns, int unused);

  void print_line(const std::string& text) override;
  void print_blank_line() override;
  void print_category(const Report_Entry& row) override;
  void print_heading(const std::string&, const std::string&, unsigned) override {}
  void print_item(const Report_Entry& row, const std::string& category_name) override;
  void print_subcategory(const Report_Entry& row) override;
  void print_subtotal(const Report_Entry& row, const std::string& label) override;
  void print_total(const Report_Entry& row, const std::string& label) override;
  virtual void print_end() {}

  std::vector<std::string>* lines() { return titles_.hand_over(); }

 private:
  void add_title(const Report_Entry& row);

  std::string empty_title_ = "::";
  Collected_Lines titles_;
};

#endif  // REPORTS_PRINT_CSV_H_
