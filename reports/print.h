#ifndef REPORTS_PRINT_H_
#define REPORTS_PRINT_H_

#include <ostream>
#include <string>

#include "reports/report_entry.h"

// Positions in the column widths of the text printers.
enum Text_Column : int {
  number_column = 0,
  category_column = 1,
  name_column = 2,
  remaining_life_column = 3,
  useful_life_column = 4,
  first_amount_column = 5,  // the amount columns follow one another
  text_column_count = 8,
};

// The column widths of every report's text lines.
inline constexpr int report_column_widths[text_column_count] = {10, 16, 38, 3, 3, 13, 13, 13};

// The row writer behind every structured report. The state machine and the
// report bodies say what a row is; the printer decides how it looks and
// where it goes. With the summary flag set, category, subcategory and item
// rows are left out (each printer lists which operations obey it).
class Print {
 public:
  Print(bool summary, int amount_columns);
  virtual ~Print() = default;

  virtual void print_line(const std::string& text) = 0;
  virtual void print_blank_line() = 0;
  virtual void print_category(const Report_Entry& row) = 0;
  virtual void print_heading(const std::string& page_title, const std::string& column_heading,
                             unsigned year) = 0;
  virtual void print_item(const Report_Entry& row, const std::string& category_name) = 0;
  virtual void print_subcategory(const Report_Entry& row) = 0;
  virtual void print_subtotal(const Report_Entry& row, const std::string& label) = 0;
  virtual void print_total(const Report_Entry& row, const std::string& label) = 0;

  bool summary() const { return summary_; }
  int amount_columns() const { return amount_columns_; }

 protected:
  int amount_columns_;
  bool summary_;
};

// Fixed-width text lines, amounts as money, written to a stream the caller
// owns. Every amount column starts after 74 characters with the usual widths.
// A line is composed in a reused buffer and written whole: a stream
// insertion per field cost more than the text itself.
class PrintText : public Print {
 public:
  // widths: number, category, name, remaining life, useful life, three amounts.
  PrintText(const int widths[text_column_count], bool summary, int amount_columns, std::ostream& out);

  void print_line(const std::string& text) override;
  void print_blank_line() override;
  void print_category(const Report_Entry& row) override;
  void print_heading(const std::string& page_title, const std::string& column_heading,
                     unsigned year) override;
  void print_item(const Report_Entry& row, const std::string& category_name) override;
  void print_subcategory(const Report_Entry& row) override;
  void print_subtotal(const Report_Entry& row, const std::string& label) override;
  void print_total(const Report_Entry& row, const std::string& label) override;

 protected:
  // The line being composed: fields are copied into a buffer that only
  // grows, so that a field costs a copy rather than a string append. The
  // fields are laid out as core/text_fields.h lays them out in a string.
  class Line {
   public:
    void clear() { used_ = 0; }
    void add(const char* text, std::size_t size);
    void add(const std::string& text) { add(text.data(), text.size()); }
    void add(char c) { *room(1) = c; }
    void add_blanks(std::size_t count);
    // As std::right << std::setw(width): blanks first; a longer text is kept whole.
    void add_right(const char* text, std::size_t size, int width);
    void add_right(const std::string& text, int width) { add_right(text.data(), text.size(), width); }
    // As std::left << std::setw(width): blanks after; a longer text is kept whole.
    void add_left(const std::string& text, int width);
    // The text cut to the width and padded on the right to it.
    void add_cut(const std::string& text, int width);
    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return used_; }

   private:
    char* room(std::size_t size);

    std::string buffer_;
    std::size_t used_ = 0;
  };

  // Each amount right in its column, then one blank.
  void write_amounts(const Report_Entry& row);
  // The first `digits` characters of the number, right in the number column,
  // then the name; ends the line.
  void write_heading_row(const Report_Entry& row, std::size_t digits);
  // The same with the amounts in their columns, as an item row.
  void write_amount_row(const Report_Entry& row, std::size_t digits);
  // The row's number right in the number column.
  void append_number(const Report_Entry& row, std::size_t digits = 10);
  // Writes the composed line and its line break.
  void end_line();
  // The widths of the columns first to last, together.
  int span(int first, int last) const;

  int widths_[text_column_count];
  std::ostream* out_;
  Line line_text_;
  std::string amount_;  // one amount's text
};

// The item row also shows the category name and the two lives, with names
// cut to their columns; used by the reserve-study and standard-name reports.
class PrintRDAText : public PrintText {
 public:
  PrintRDAText(const int widths[text_column_count], bool summary, int amount_columns, std::ostream& out)
      : PrintText(widths, summary, amount_columns, out) {}

  void print_item(const Report_Entry& row, const std::string& category_name) override;

 private:
  // A life that is not given (negative) leaves its column blank.
  void add_life(int life, int width);
};

#endif  // REPORTS_PRINT_H_
