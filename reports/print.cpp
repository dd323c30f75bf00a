#include "reports/print.h"

#include <iomanip>
#include <locale>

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

void PrintRDAText::write_life(int life, int width) {
  if (life < 0)
    line_ << std::string(static_cast<std::size_t>(width), ' ');
  else
    line_ << std::right << std::setw(width) << life;
}

void PrintRDAText::print_item(const Report_Entry& row, const std::string& category_name) {
  if (summary_) return;
  const std::string number = row.record() == nullptr ? std::string() : row.record()->id_text();
  const std::size_t category_width = static_cast<std::size_t>(widths_[1]);
  const std::size_t name_width = static_cast<std::size_t>(widths_[2]);
  line_ << std::right << std::setw(widths_[0]) << number << ' ';
  line_ << std::left << std::setw(widths_[1]) << category_name.substr(0, category_width) << ' ';
  line_ << std::left << std::setw(widths_[2]) << row.name().substr(0, name_width) << ' ';
  write_life(row.remaining_life(), widths_[3]);
  write_life(row.useful_life(), widths_[4]);
  for (int i = 0; i < amount_columns_; ++i)
    line_ << ' ' << std::right << std::setw(widths_[5 + i]) << money(row.amount(i));
  flush_line();
}
