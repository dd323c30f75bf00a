// The two writers of colon-separated files. Each file is composed whole in
// a string and written at once: a stream insertion per field cost more than
// the text itself.
#include <algorithm>

#include "commands/report_commands.h"
#include "core/number_text.h"
#include "core/text_fields.h"
#include "reports/oreport.h"
#include "reports/print_csv.h"

namespace {

std::size_t total_size(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  return size;
}

// The titles over a row title's two fields.
const std::string row_title_heading = "AssetID:Category/Subcategory Name:";

// A row of the file is its title, an empty field and the values, or the
// line alone; the heading puts a title over each of those fields.
std::string year_heading(const std::vector<std::string>* titles, const std::string& header) {
  return titles != nullptr ? row_title_heading + ":" + header : header;
}

}  // namespace

void Report_Commands::write_year_csv(int year, const std::vector<std::string>* titles, const std::string* header,
                                     const std::vector<std::string>& lines) {
  std::string text;
  text.reserve(total_size(lines) + (titles != nullptr ? total_size(*titles) : 0));
  if (header != nullptr) text += year_heading(titles, *header) + "\n";
  if (titles != nullptr) {
    for (std::size_t i = 0; i < titles->size(); ++i) {
      text += (*titles)[i];
      text += ':';
      if (i < lines.size()) text += lines[i];
      text += '\n';
    }
  } else {
    for (const std::string& line : lines) {
      text += line;
      text += '\n';
    }
  }
  open_file(std::to_string(year) + "_" + file_name + ".csv");
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  close_file();
}

// Each year's group is as wide as one of its lines: a whole line for a
// report without titles, the values after the title's fields otherwise.
// The label of a group is its own year, and a missing line is filled with
// as many empty fields as the group has.
void Report_Commands::write_multi_year_csv(const std::vector<std::string>* titles, const std::string* header,
                                           const std::vector<Year_Lines>& years) {
  const int group_fields =
      std::max(1, titles != nullptr ? report->line_fields() - row_title_fields : report->value_columns());
  const std::string indent = titles != nullptr ? colon_run(csv_colons, row_title_fields) : std::string();
  const std::string title_sep = colon_run(csv_colons, group_fields);
  std::string text = indent;
  for (const Year_Lines& year : years) {
    append_integer(text, year.year);
    text += title_sep;
  }
  text += ":\n";
  if (header != nullptr) {
    text += indent;
    for (std::size_t i = 0; i < years.size(); ++i) text += *header;
    text += ":\n";
  }
  std::size_t rows = 0;
  for (const Year_Lines& year : years) rows = std::max(rows, year.lines->size());
  if (titles != nullptr) rows = titles->size();
  const std::string missing = titles != nullptr ? "FAIL:" + colon_run(csv_colons, group_fields - 1) : title_sep;
  for (std::size_t row = 0; row < rows; ++row) {
    if (titles != nullptr) text += (*titles)[row];
    for (const Year_Lines& year : years) text += row < year.lines->size() ? (*year.lines)[row] : missing;
    text += '\n';
  }
  open_file(file_name + ".csv");
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  close_file();
}
