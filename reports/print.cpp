/*
 * Writes report rows as fixed-width text. PrintText builds each line in one reusable Line buffer:
 * it clears the buffer, adds fields sized from the column widths copied at construction, and then
 * ends the line with a newline and a single write to the stream. In summary mode, category,
 * subcategory and item rows print nothing, while subtotals and totals still print. PrintRDAText
 * lays out items differently, with the category name, the asset name cut to width, the two lives
 * and the amounts.
 */
#include "reports/print.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "core/money.h"
#include "core/text_fields.h"

Print::Print(bool summary, int amount_columns) : amount_columns_(amount_columns), summary_(summary) {}

char* PrintText::Line::room(std::size_t size) {
  // The buffer grows to twice what is needed, so a line built from many small adds reallocates
  // rarely. For example, used 10 asking for 6 on a 12-byte buffer grows it to 32. The returned
  // pointer is good only until the next call, since resize may move the buffer.
  if (used_ + size > buffer_.size()) buffer_.resize(2 * (used_ + size));
  char* at = &buffer_[used_];
  used_ += size;
  return at;
}

void PrintText::Line::add(const char* text, std::size_t size) {
  // A zero size skips both room and memcpy, so an empty text reserves nothing.
  if (size != 0) std::memcpy(room(size), text, size);
}

void PrintText::Line::add_blanks(std::size_t count) {
  if (count != 0) std::memset(room(count), ' ', count);
}

void PrintText::Line::add_right(const char* text, std::size_t size, int width) {
  // The padding goes first so the text ends at the right edge of the field.
  add_blanks(field_padding(size, width));
  add(text, size);
}

void PrintText::Line::add_left(const std::string& text, int width) {
  add(text);
  add_blanks(field_padding(text.size(), width));
}

void PrintText::Line::add_cut(const std::string& text, int width) {
  const std::size_t shown = field_cut(text.size(), width);
  // The cut text is followed by blanks that fill the rest of field_columns(width).
  add(text.data(), shown);
  add_blanks(field_columns(width) - shown);
}

PrintText::PrintText(const int widths[text_column_count], bool summary, int amount_columns, std::ostream& out)
    : Print(summary, amount_columns), out_(&out) {
  for (int i = 0; i < text_column_count; ++i) widths_[i] = widths[i];
}

int PrintText::span(int first, int last) const {
  int width = 0;
  // Both ends are included. span(category_column, useful_life_column) adds up the widths of every
  // column from the category through the useful life.
  for (int column = first; column <= last; ++column) width += widths_[column];
  return width;
}

void PrintText::end_line() {
  line_text_.add('\n');
  // The whole line, newline included, reaches the stream in one write.
  out_->write(line_text_.data(), static_cast<std::streamsize>(line_text_.size()));
}

void PrintText::print_line(const std::string& text) {
  line_text_.clear();
  line_text_.add(text);
  end_line();
}

// A blank line goes straight to the stream and leaves the line buffer untouched.
void PrintText::print_blank_line() { out_->put('\n'); }

void PrintText::print_heading(const std::string& page_title, const std::string& column_heading,
                              unsigned year) {
  line_text_.clear();
  line_text_.add(page_title);
  char digits[16];
  // The year digits are appended with no separator, so the page title must end with its own blank.
  // Sixteen characters hold any unsigned value.
  const std::to_chars_result made = std::to_chars(digits, digits + sizeof digits, year);
  line_text_.add(digits, static_cast<std::size_t>(made.ptr - digits));
  end_line();
  print_line(column_heading);
}

void PrintText::write_amounts(const Report_Entry& row) {
  for (int i = 0; i < amount_columns_; ++i) {
    amount_.clear();
    append_money(amount_, row.amount(i));
    // Each amount is right-aligned in its own column and followed by one blank.
    line_text_.add_right(amount_, widths_[first_amount_column + i]);
    line_text_.add(' ');
  }
}

// A row without a record has an empty number.
void PrintText::append_number(const Report_Entry& row, std::size_t digits) {
  // Only the first digits characters of the written id are kept, capped at the buffer's 10: 3 for
  // a category row, 7 for a subcategory and 10 for an item. With no record, nothing is added and
  // the number column is all blanks.
  char number[10];
  std::size_t size = 0;
  if (row.record() != nullptr) {
    write_asset_id(row.record()->id(), number);
    size = std::min(digits, sizeof number);
  }
  line_text_.add_right(number, size, widths_[number_column]);
}

void PrintText::write_heading_row(const Report_Entry& row, std::size_t digits) {
  append_number(row, digits);
  line_text_.add(' ');
  line_text_.add_left(row.name(), widths_[category_column]);
  end_line();
}

void PrintText::print_category(const Report_Entry& row) {
  if (summary_) return;
  line_text_.clear();
  write_heading_row(row, 3);
}

// An audited statement may book amounts on a subcategory line; they count
// in its subtotal, so the heading shows them.
void PrintText::print_subcategory(const Report_Entry& row) {
  if (summary_) return;
  line_text_.clear();
  // The newline goes into the same line, so each subcategory is set off by an empty line above it.
  line_text_.add('\n');
  if (row.has_amounts())
    write_amount_row(row, 7);
  else
    write_heading_row(row, 7);
}

void PrintText::write_amount_row(const Report_Entry& row, std::size_t digits) {
  append_number(row, digits);
  line_text_.add(' ');
  // The name field spans the category column through the useful-life column, because these rows
  // have no life values.
  line_text_.add_left(row.name(), span(category_column, useful_life_column));
  line_text_.add("   ", 3);
  write_amounts(row);
  end_line();
}

void PrintText::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  line_text_.clear();
  write_amount_row(row, 10);
}

// Subtotals, like totals, ignore summary_, so they print in summary mode too.
void PrintText::print_subtotal(const Report_Entry& row, const std::string& label) {
  line_text_.clear();
  line_text_.add_right(label, span(number_column, name_column));
  line_text_.add(" Subtotal ", 10);
  write_amounts(row);
  end_line();
}

void PrintText::print_total(const Report_Entry& row, const std::string& label) {
  line_text_.clear();
  // The label spans one column more than a subtotal's label does, ending at the remaining-life
  // column.
  line_text_.add_right(label, span(number_column, remaining_life_column));
  line_text_.add(" Total ", 7);
  write_amounts(row);
  end_line();
}

// A life that is not given (negative) leaves its column blank.
void PrintRDAText::add_life(int life, int width) {
  if (life < 0) {
    // A missing life still fills its field's width, so the columns after it stay aligned.
    line_text_.add_blanks(field_columns(width));
    return;
  }
  char digits[16];
  const std::to_chars_result made = std::to_chars(digits, digits + sizeof digits, life);
  line_text_.add_right(digits, static_cast<std::size_t>(made.ptr - digits), width);
}

// Unlike write_amounts, this writes the blank before each amount rather than after it, so the line
// ends on the last amount.
void PrintRDAText::print_item(const Report_Entry& row, const std::string& category_name) {
  if (summary_) return;
  line_text_.clear();
  append_number(row);
  line_text_.add(' ');
  line_text_.add_cut(category_name, widths_[category_column]);
  line_text_.add(' ');
  line_text_.add_cut(row.name(), widths_[name_column]);
  line_text_.add(' ');
  add_life(row.remaining_life(), widths_[remaining_life_column]);
  add_life(row.useful_life(), widths_[useful_life_column]);
  for (int i = 0; i < amount_columns_; ++i) {
    line_text_.add(' ');
    amount_.clear();
    append_money(amount_, row.amount(i));
    line_text_.add_right(amount_, widths_[first_amount_column + i]);
  }
  end_line();
}
