#include "reports/print_csv.h"

#include <charconv>
#include <locale>

const std::string csv_colons = "::::::::::::::";
const std::string csv_can_colons = "::::::::::::::";

namespace {

std::string id_text_of(const Report_Entry& row) {
  return row.record() == nullptr ? std::string("00000000") : row.record()->id_text();
}

}  // namespace

std::string csv_amount(double value) {
  // Fixed notation without a precision is the shortest text that reads back
  // as the same value; a double needs at most 309 integer digits.
  char text[400];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string colon_run(const std::string& run, int n) {
  if (n < 0 || n > static_cast<int>(run.size())) return run;
  return run.substr(0, static_cast<std::size_t>(n));
}

PrintCSV::PrintCSV(bool summary, int fields, int amount_columns)
    : Print(summary, amount_columns),
      empty_row_(colon_run(csv_colons, fields)),
      total_suffix_(colon_run(csv_colons, fields - amount_columns - 2)),
      category_suffix_(colon_run(csv_colons, fields - 2)) {}

void PrintCSV::print_line(const std::string& text) { lines_.push_back(text); }

void PrintCSV::print_blank_line() { print_line(empty_row_); }

void PrintCSV::write_amounts(const Report_Entry& row) {
  for (int i = 0; i < amount_columns_; ++i) line_ << csv_amount(row.amount(i)) << ':';
}

void PrintCSV::heading_line(const Report_Entry& row, std::size_t digits) {
  print_blank_line();
  line_ << id_text_of(row).substr(0, digits) << ':' << row.name() << ':' << category_suffix_;
  flush_line();
}

void PrintCSV::closing_line(const Report_Entry& row, const std::string& label, const char* kind) {
  line_ << ':' << label << kind << ':' << total_suffix_;
  write_amounts(row);
  flush_line();
}

void PrintCSV::print_category(const Report_Entry& row) {
  if (!summary_) heading_line(row, 3);
}

void PrintCSV::print_subcategory(const Report_Entry& row) {
  if (!summary_) heading_line(row, 7);
}

void PrintCSV::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  line_ << id_text_of(row) << ':' << row.name() << ':';
  write_amounts(row);
  flush_line();
}

void PrintCSV::print_subtotal(const Report_Entry& row, const std::string& label) {
  closing_line(row, label, " Subtotal");
}

void PrintCSV::print_total(const Report_Entry& row, const std::string& label) {
  closing_line(row, label, " Total");
}

void PrintRDACSV::print_item(const Report_Entry& row, const std::string&) {
  line_ << id_text_of(row) << ':' << row.name() << ':' << row.remaining_life() << ':' << row.useful_life()
        << ':';
  for (int i = 0; i < 3; ++i) line_ << csv_amount(row.amount(i)) << ':';
  flush_line();
}

PrintCSVCan::PrintCSVCan(bool summary, int amount_columns, int fields)
    : Print(summary, amount_columns),
      empty_row_(colon_run(csv_can_colons, fields - 2)),
      total_suffix_(colon_run(csv_can_colons, fields - amount_columns - 2)) {}

void PrintCSVCan::print_line(const std::string& text) { lines_.push_back(text); }

void PrintCSVCan::print_blank_line() { print_line(empty_row_); }

void PrintCSVCan::write_amounts(const Report_Entry& row) {
  for (int i = 0; i < amount_columns_; ++i) line_ << csv_amount(row.amount(i)) << ':';
}

void PrintCSVCan::print_category(const Report_Entry&) {
  if (summary_) return;
  print_blank_line();
  print_blank_line();
}

void PrintCSVCan::print_subcategory(const Report_Entry& row) { print_category(row); }

void PrintCSVCan::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  write_amounts(row);
  flush_line();
}

void PrintCSVCan::print_subtotal(const Report_Entry& row, const std::string&) {
  line_ << total_suffix_;
  write_amounts(row);
  flush_line();
}

void PrintCSVCan::print_total(const Report_Entry& row, const std::string& label) { print_subtotal(row, label); }

void PrintRDACSVCan::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  if (row.remaining_life() >= 0) line_ << row.remaining_life();
  line_ << ':';
  if (row.useful_life() >= 0) line_ << row.useful_life();
  line_ << ':';
  write_amounts(row);
  flush_line();
}

PrintRowTitles::PrintRowTitles(bool summary, int amount_columns, int)
    : Print(summary, amount_columns) {}

void PrintRowTitles::print_line(const std::string& text) { titles_.push_back(text); }

void PrintRowTitles::print_blank_line() { print_line(empty_title_); }

void PrintRowTitles::add_title(const Report_Entry& row) {
  line_ << id_text_of(row) << ':' << row.name() << ':';
  flush_line();
}

void PrintRowTitles::print_category(const Report_Entry& row) {
  if (summary_) return;
  print_blank_line();
  add_title(row);
}

void PrintRowTitles::print_subcategory(const Report_Entry& row) { print_category(row); }

void PrintRowTitles::print_item(const Report_Entry& row, const std::string&) {
  if (!summary_) add_title(row);
}

void PrintRowTitles::print_subtotal(const Report_Entry&, const std::string& label) {
  print_line(":" + label + " Subtotal:");
}

void PrintRowTitles::print_total(const Report_Entry&, const std::string& label) {
  print_line(":" + label + " Total:");
}
