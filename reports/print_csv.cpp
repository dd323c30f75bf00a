/*
 * Collects colon-separated report lines for three kinds of printer: raw yearly lines that carry
 * their own number and name, standard-name value lines that carry only lives and amounts, and the
 * row titles that pair with those value lines line for line. Each printer composes a line in the
 * reused buffer of its Collected_Lines through start_line, ends every field with ':', and commits
 * the line with add_started_line. The filler runs cut in the constructors keep every line of a
 * file at the same field count. Amounts go through append_csv_amount, which limits their text to
 * 15 significant digits.
 */
#include "reports/print_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/number_text.h"
#include "core/text_fields.h"

// Both runs hold 14 colons, and colon_run cuts the blank lines and the filler from them.
const std::string csv_colons = "::::::::::::::";
const std::string csv_can_colons = "::::::::::::::";

namespace {

// A row without a record still gets a number field, so the line keeps its field count.
void append_id_text(std::string& line, const Report_Entry& row) {
  if (row.record() == nullptr)
    line += "00000000";
  else
    line += row.record()->id_text();
}

// The number, the name and a colon after each.
void append_title(std::string& line, const Report_Entry& row) {
  append_id_text(line, row);
  line += ':';
  line += row.name();
  line += ':';
}

// The first `columns` amounts, a colon after each.
void append_amounts(std::string& line, const Report_Entry& row, int columns) {
  for (int i = 0; i < columns; ++i) {
    append_csv_amount(line, row.amount(i));
    line += ':';
  }
}

}  // namespace

// Sums of amounts with cents carry binary tails (8010.3099999999995): 15
// significant digits and at most 6 decimals drop them and keep every amount
// a document writes.
void append_csv_amount(std::string& line, double value) {
  // Most amounts of the standard-name files are zeros of absent entries.
  if (value == 0) {
    line += '0';
    return;
  }
  char text[64];
  // Scientific form with 14 decimals rounds to 15 significant digits and gives the exponent of the
  // rounded value: 99999999999999.99 becomes 1.00000000000000e+14, so the power is 14.
  std::to_chars_result made = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
  // Infinity and NaN have no exponent to read, so they are written as to_chars gives them.
  if (!std::isfinite(value)) {
    line.append(text, made.ptr);
    return;
  }
  const char* exponent = std::find(static_cast<const char*>(text), static_cast<const char*>(made.ptr), 'e');
  int power = 0;
  // The exponent may start with '+', which from_chars does not accept, so it is skipped; a '-' is
  // kept so that a negative power parses.
  std::from_chars(exponent + (exponent[1] == '+' ? 2 : 1), made.ptr, power);
  if (power >= 15) {
    // Past the fifteenth digit only zeros, and never an exponent.
    for (const char* c = text; c != exponent; ++c)
      if (*c != '.') line += *c;
    // The 15 digits run down to the place 10^(power-14), so that many zeros follow them: 1e21
    // gives 15 digits and then 7 zeros.
    line.append(static_cast<std::size_t>(power - 14), '0');
    return;
  }
  // The decimals are limited so that the digits total 15, and never more than 6: power 8 allows 6,
  // power 12 allows 2 (9999999999999.99), and power 14 allows none. A negative power still allows
  // 6, so 1e-10 becomes 0.000000.
  made = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, std::min(6, 14 - power));
  const char* begin = text;
  const char* end = made.ptr;
  // Trailing zeros are cut only after a decimal point, so 2500000 keeps its zeros while 0.000000
  // ends as 0.
  if (std::find(begin, end, '.') != end) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  // A cancellation residue rounds to nothing, and is written without a sign.
  if (end - text == 2 && text[0] == '-' && text[1] == '0') {
    line += '0';
    return;
  }
  line.append(begin, end);
}

std::string csv_amount(double value) {
  std::string text;
  append_csv_amount(text, value);
  return text;
}

// The lines are composed as plain strings rather than in a string stream:
// a csv file holds thousands of them and each stream insertion cost more
// than its text.
PrintCSV::PrintCSV(bool summary, int fields, int amount_columns)
    : Print(summary, amount_columns),
      empty_row_(colon_run(csv_colons, fields)),
      total_suffix_(colon_run(csv_colons, fields - amount_columns - 2)),
      category_suffix_(colon_run(csv_colons, fields - 2)) {}

void PrintCSV::print_line(const std::string& text) { lines_.push_back(text); }

void PrintCSV::print_blank_line() { print_line(empty_row_); }

// Writes a blank line, then the number cut to `digits` characters (505.000.00 becomes 505 for a
// category, 840.002.00 becomes 840.002 for a subcategory), then the name. The filler brings the
// line to the full field count: with 5 fields and 3 amounts, a heading without amounts gets 3
// colons, and one with amounts gets no colons before its 3 amounts.
void PrintCSV::heading_line(const Report_Entry& row, std::size_t digits) {
  print_blank_line();
  std::string& line = lines_.start_line();
  append_id_text(line, row);
  line.resize(std::min(line.size(), digits));
  line += ':';
  line += row.name();
  line += ':';
  if (row.has_amounts()) {
    line += total_suffix_;
    append_amounts(line, row, amount_columns_);
  } else {
    line += category_suffix_;
  }
  lines_.add_started_line();
}

// The first field is left empty and the second holds the label and the kind, so 'Grand ' and '
// Total' give 'Grand  Total'. total_suffix_ then pads the line out to the amount fields.
void PrintCSV::closing_line(const Report_Entry& row, const std::string& label, const char* kind) {
  std::string& line = lines_.start_line();
  line += ':';
  line += label;
  line += kind;
  line += ':';
  line += total_suffix_;
  append_amounts(line, row, amount_columns_);
  lines_.add_started_line();
}

void PrintCSV::print_category(const Report_Entry& row) {
  if (!summary_) heading_line(row, 3);
}

void PrintCSV::print_subcategory(const Report_Entry& row) {
  if (!summary_) heading_line(row, 7);
}

void PrintCSV::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  std::string& line = lines_.start_line();
  append_title(line, row);
  append_amounts(line, row, amount_columns_);
  lines_.add_started_line();
}

void PrintCSV::print_subtotal(const Report_Entry& row, const std::string& label) {
  closing_line(row, label, " Subtotal");
}

void PrintCSV::print_total(const Report_Entry& row, const std::string& label) {
  closing_line(row, label, " Total");
}

// This ignores the summary flag, so a summary file still keeps its items. It writes three amounts
// whatever amount_columns_ is, after the title and both lives.
void PrintRDACSV::print_item(const Report_Entry& row, const std::string&) {
  std::string& line = lines_.start_line();
  append_title(line, row);
  append_integer(line, row.remaining_life());
  line += ':';
  append_integer(line, row.useful_life());
  line += ':';
  append_amounts(line, row, 3);
  lines_.add_started_line();
}

// The arguments come in the opposite order from PrintCSV. These lines carry two fields fewer than
// `fields`, because PrintRowTitles writes the number and name instead: with 5 fields and 3
// amounts, a blank line is ':::' and a total has no filler.
PrintCSVCan::PrintCSVCan(bool summary, int amount_columns, int fields)
    : Print(summary, amount_columns),
      empty_row_(colon_run(csv_can_colons, fields - 2)),
      total_suffix_(colon_run(csv_can_colons, fields - amount_columns - 2)) {}

void PrintCSVCan::print_line(const std::string& text) { lines_.push_back(text); }

void PrintCSVCan::print_blank_line() { print_line(empty_row_); }

// Writes two blank lines, to match the blank line and the title that PrintRowTitles writes for the
// same row.
void PrintCSVCan::print_category(const Report_Entry&) {
  if (summary_) return;
  print_blank_line();
  print_blank_line();
}

// A subcategory that carries amounts shows them on its second line, where
// its title stands.
void PrintCSVCan::print_subcategory(const Report_Entry& row) {
  if (summary_) return;
  print_blank_line();
  if (row.has_amounts())
    print_subtotal(row, "");
  else
    print_blank_line();
}

void PrintCSVCan::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  std::string& line = lines_.start_line();
  append_amounts(line, row, amount_columns_);
  lines_.add_started_line();
}

// There is no summary check and the label is not used: totals appear in both modes, and their
// titles come from PrintRowTitles.
void PrintCSVCan::print_subtotal(const Report_Entry& row, const std::string&) {
  std::string& line = lines_.start_line();
  line += total_suffix_;
  append_amounts(line, row, amount_columns_);
  lines_.add_started_line();
}

void PrintCSVCan::print_total(const Report_Entry& row, const std::string& label) { print_subtotal(row, label); }

// A life the row does not carry (below 0) leaves its field empty.
void PrintRDACSVCan::print_item(const Report_Entry& row, const std::string&) {
  if (summary_) return;
  std::string& line = lines_.start_line();
  if (row.remaining_life() >= 0) append_integer(line, row.remaining_life());
  line += ':';
  if (row.useful_life() >= 0) append_integer(line, row.useful_life());
  line += ':';
  append_amounts(line, row, amount_columns_);
  lines_.add_started_line();
}

// The third count is not used, because a title always has two fields.
PrintRowTitles::PrintRowTitles(bool summary, int amount_columns, int)
    : Print(summary, amount_columns) {}

void PrintRowTitles::print_line(const std::string& text) { titles_.push_back(text); }

void PrintRowTitles::print_blank_line() { print_line(empty_title_); }

void PrintRowTitles::add_title(const Report_Entry& row) {
  std::string& line = titles_.start_line();
  append_title(line, row);
  titles_.add_started_line();
}

void PrintRowTitles::print_category(const Report_Entry& row) {
  if (summary_) return;
  print_blank_line();
  add_title(row);
}

// Writes the same two lines as a category, keeping pace with the two lines PrintCSVCan writes for
// a subcategory.
void PrintRowTitles::print_subcategory(const Report_Entry& row) { print_category(row); }

void PrintRowTitles::print_item(const Report_Entry& row, const std::string&) {
  if (!summary_) add_title(row);
}

// This is written in summary mode as well, like the subtotals of the value printers.
void PrintRowTitles::print_subtotal(const Report_Entry&, const std::string& label) {
  print_line(":" + label + " Subtotal:");
}

void PrintRowTitles::print_total(const Report_Entry&, const std::string& label) {
  print_line(":" + label + " Total:");
}
