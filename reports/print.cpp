#include "reports/print.h"

#include <algorithm>
#include <locale>
#include <string>

#include "core/money.h"
#include "core/number_text.h"

Print::Print(bool summary, int amount_columns) : amount_columns_(amount_columns), summary_(summary) {
  line_.imbue(std::locale::classic());
}

void Print::flush_line() {
  print_line(line_.str());
  line_.str("");
}

namespace {

std::size_t column(int width) { return static_cast<std::size_t>(std::max(width, 0)); }

// As std::right << std::setw(width): blanks first; a longer text is kept whole.
void append_right(std::string& line, const char* text, std::size_t size, int width) {
  if (size < column(width)) line.append(column(width) - size, ' ');
  line.append(text, size);
}

void append_right(std::string& line, const std::string& text, int width) {
  append_right(line, text.data(), text.size(), width);
}

// As std::left << std::setw(width): blanks after; a longer text is kept whole.
void append_left(std::string& line, const std::string& text, int width) {
  line += text;
  if (text.size() < column(width)) line.append(column(width) - text.size(), ' ');
}

// The text cut to the width and padded on the right to it.
void append_cut(std::string& line, const std::string& text, int width) {
  const std::size_t shown = std::min(text.size(), column(width));
  line.append(text.data(), shown);
  if (shown < column(width)) line.append(column(width) - shown, ' ');
}

// A life that is not given (negative) leaves its column blank.
void append_life(std::string& line, int life, int width) {
  if (life < 0) {
    line.append(column(width), ' ');
    return;
  }
  std::string digits;
  append_integer(digits, life);
  append_right(line, digits, width);
}

}  // namespace

PrintText::PrintText(const int widths[8], bool summary, int amount_columns, std::ostream& out)
    : Print(summary, amount_columns), out_(&out) {
  for (int i = 0; i < 8; ++i) widths_[i] = widths[i];
  text_.reserve(160);
}

void PrintText::end_line() {
  text_ += '\n';
  out_->write(text_.data(), static_cast<std::streamsize>(text_.size()));
}

void PrintText::print_line(const std::string& text) {
  text_.assign(text);
  end_line();
}

void PrintText::print_blank_line() { out_->put('\n'); }

void PrintText::print_heading(const std::string& page_title, const std::string& column_heading,
                              unsigned year) {
  text_.assign(page_title);
  append_integer(text_, year);
  end_line();
  print_line(column_heading);
}

void PrintText::write_amounts(const Report_Entry& row) {
  for (int i = 0; i < amount_columns_; ++i) {
    amount_.clear();
    append_money(amount_, row.amount(i));
    append_right(text_, amount_, widths_[5 + i]);
    text_ += ' ';
  }
}

// A row without a record has an empty number.
void PrintText::append_number(const Report_Entry& row, std::size_t digits) {
  char number[10];
  std::size_t size = 0;
  if (row.record() != nullptr) {
    write_asset_id(row.record()->id(), number);
    size = std::min(digits, sizeof number);
  }
  append_right(text_, number, size, widths_[0]);
}

void PrintText::write_heading_row(const Report_Entry& row, std::size_t digits) {
  append_number(row, digits);
  text_ += ' ';
  append_left(text_, row.name(), widths_[1]);
  end_line();
}

void PrintText::print_category(const Report_Entry& row) {
  if (summary_) return;
  text_.clear();
  write_heading_row(row, 3);
}

void PrintText::print_subcategory(const Report_Entry& row) {
  if (summary_) return;
  text_.assign(1, '\n');
  write_heading_row(row, 7);
}

void PrintText::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  text_.clear();
  append_number(row);
  text_ += ' ';
  append_left(text_, row.name(), widths_[1] + widths_[2] + widths_[3] + widths_[4]);
  text_ += "   ";
  write_amounts(row);
  end_line();
}

void PrintText::print_subtotal(const Report_Entry& row, const std::string& label) {
  text_.clear();
  append_right(text_, label, widths_[0] + widths_[1] + widths_[2]);
  text_ += " Subtotal ";
  write_amounts(row);
  end_line();
}

void PrintText::print_total(const Report_Entry& row, const std::string& label) {
  text_.clear();
  append_right(text_, label, widths_[0] + widths_[1] + widths_[2] + widths_[3]);
  text_ += " Total ";
  write_amounts(row);
  end_line();
}

void PrintRDAText::print_item(const Report_Entry& row, const std::string& category_name) {
  if (summary_) return;
  text_.clear();
  append_number(row);
  text_ += ' ';
  append_cut(text_, category_name, widths_[1]);
  text_ += ' ';
  append_cut(text_, row.name(), widths_[2]);
  text_ += ' ';
  append_life(text_, row.remaining_life(), widths_[3]);
  append_life(text_, row.useful_life(), widths_[4]);
  for (int i = 0; i < amount_columns_; ++i) {
    text_ += ' ';
    amount_.clear();
    append_money(amount_, row.amount(i));
    append_right(text_, amount_, widths_[5 + i]);
  }
  end_line();
}
