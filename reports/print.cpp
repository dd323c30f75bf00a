#include "reports/print.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <string>

#include "core/money.h"

Print::Print(bool summary, int amount_columns) : amount_columns_(amount_columns), summary_(summary) {
  line_.imbue(std::locale::classic());
}

void Print::flush_line() {
  print_line(line_.str());
  line_.str("");
}

PrintText::PrintText(const int widths[8], bool summary, int amount_columns, std::ostream& out)
    : Print(summary, amount_columns), out_(&out) {
  for (int i = 0; i < 8; ++i) widths_[i] = widths[i];
}

void PrintText::print_line(const std::string& text) { *out_ << text << '\n'; }

void PrintText::print_blank_line() { *out_ << '\n'; }

void PrintText::print_heading(const std::string& page_title, const std::string& column_heading,
                              unsigned year) {
  line_ << page_title << year;
  flush_line();
  print_line(column_heading);
}

void PrintText::write_amounts(const Report_Entry& row) {
  for (int i = 0; i < amount_columns_; ++i)
    line_ << std::right << std::setw(widths_[5 + i]) << money(row.amount(i)) << ' ';
}

void PrintText::write_heading_row(const Report_Entry& row, std::size_t digits) {
  const std::string number = row.record() == nullptr ? std::string() : row.record()->id_text();
  line_ << std::right << std::setw(widths_[0]) << number.substr(0, digits) << ' ';
  line_ << std::left << std::setw(widths_[1]) << row.name();
  flush_line();
}

void PrintText::print_category(const Report_Entry& row) {
  if (summary_) return;
  write_heading_row(row, 3);
}

void PrintText::print_subcategory(const Report_Entry& row) {
  if (summary_) return;
  line_ << '\n';
  write_heading_row(row, 7);
}

void PrintText::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  const std::string number = row.record() == nullptr ? std::string() : row.record()->id_text();
  line_ << std::right << std::setw(widths_[0]) << number << ' ';
  line_ << std::left << std::setw(widths_[1] + widths_[2] + widths_[3] + widths_[4]) << row.name();
  line_ << "   ";
  write_amounts(row);
  flush_line();
}

void PrintText::print_subtotal(const Report_Entry& row, const std::string& label) {
  line_ << std::right << std::setw(widths_[0] + widths_[1] + widths_[2]) << label << " Subtotal ";
  write_amounts(row);
  flush_line();
}

void PrintText::print_total(const Report_Entry& row, const std::string& label) {
  line_ << std::right << std::setw(widths_[0] + widths_[1] + widths_[2] + widths_[3]) << label
        << " Total ";
  write_amounts(row);
  flush_line();
}

namespace {

// The text padded on the left to the width; a longer text is kept whole.
void append_right(std::string& line, const std::string& text, int width) {
  const std::size_t column = static_cast<std::size_t>(std::max(width, 0));
  if (text.size() < column) line.append(column - text.size(), ' ');
  line += text;
}

// The text cut to the width and padded on the right to it.
void append_cut(std::string& line, const std::string& text, int width) {
  const std::size_t column = static_cast<std::size_t>(std::max(width, 0));
  const std::size_t shown = std::min(text.size(), column);
  line.append(text, 0, shown);
  line.append(column - shown, ' ');
}

// A life that is not given (negative) leaves its column blank.
void append_life(std::string& line, int life, int width) {
  if (life < 0)
    line.append(static_cast<std::size_t>(std::max(width, 0)), ' ');
  else
    append_right(line, std::to_string(life), width);
}

}  // namespace

// The row is most of every reserve-study page, so it is put together as a
// plain string: an insertion per field into the line stream cost more than
// the text itself.
void PrintRDAText::print_item(const Report_Entry& row, const std::string& category_name) {
  if (summary_) return;
  std::string line;
  line.reserve(128);
  append_right(line, row.record() == nullptr ? std::string() : row.record()->id_text(), widths_[0]);
  line += ' ';
  append_cut(line, category_name, widths_[1]);
  line += ' ';
  append_cut(line, row.name(), widths_[2]);
  line += ' ';
  append_life(line, row.remaining_life(), widths_[3]);
  append_life(line, row.useful_life(), widths_[4]);
  for (int i = 0; i < amount_columns_; ++i) {
    line += ' ';
    append_right(line, money(row.amount(i)), widths_[5 + i]);
  }
  print_line(line);
}
