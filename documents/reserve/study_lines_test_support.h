/*
 * Splits an embedded reserve-study document into lines and fields and sorts each line into a
 * heading, an item or a skipped line for the tests. of_year picks the document by year. records_of
 * keeps every line that is not skipped, from the third line on, together with its line index.
 * items_under, item_numbers and is_unfunded all answer their questions from those records.
 */
#ifndef DOCUMENTS_RESERVE_STUDY_LINES_TEST_SUPPORT_H_
#define DOCUMENTS_RESERVE_STUDY_LINES_TEST_SUPPORT_H_

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

// Reading the embedded reserve studies of 2012 to 2023 line by line, for the
// tests of their data.
namespace study_lines {

inline std::vector<std::string> of_year(int year) {
  // The table is in year order, so year - 2012 is the index: 2012 gives 0 and 2023 gives 11. The
  // year must lie in that range.
  static const Embedded_Document* const studies[] = {
      &rda_2012, &rda_2013, &rda_2014, &rda_2015, &rda_2016, &rda_2017,
      &rda_2018, &rda_2019, &rda_2020, &rda_2021, &rda_2022, &rda_2023,
  };
  const Embedded_Document& study = *studies[year - 2012];
  return document_text::lines_of(study);
}

using document_text::fields_of;
using document_text::number_of;

enum class Kind { heading, item, skipped };

// As the reserve-study input tells them apart.
inline Kind kind_of(const std::vector<std::string>& fields) {
  // A line is skipped when its first field is empty, when it has fewer than two fields, or when
  // its second field is empty.
  if (fields[0].empty() || fields.size() < 2 || fields[1].empty()) return Kind::skipped;
  // A line is a heading when every field from the third on is empty or all spaces. With exactly
  // two fields the range is empty, all_of returns true, and the line is a heading.
  bool blank = std::all_of(fields.begin() + 2, fields.end(), [](const std::string& f) {
    return f.find_first_not_of(' ') == std::string::npos;
  });
  return blank ? Kind::heading : Kind::item;
}

using Record = std::pair<int, std::vector<std::string>>;  // line number, fields

// The lines the reader keeps, in order.
inline std::vector<Record> records_of(int year) {
  std::vector<Record> records;
  std::vector<std::string> lines = of_year(year);
  // The first two lines are never read. The recorded number is the zero-based index into the
  // lines.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::vector<std::string> fields = fields_of(lines[i]);
    if (kind_of(fields) != Kind::skipped) records.emplace_back(static_cast<int>(i), fields);
  }
  return records;
}

// The fields of the items under the headings of the given text, in order.
inline std::vector<std::vector<std::string>> items_under(int year, const std::string& heading) {
  std::vector<std::vector<std::string>> items;
  std::string current;
  // current holds the second field of the last heading seen. Items that come before any heading
  // match only an empty heading text.
  for (const Record& record : records_of(year)) {
    if (kind_of(record.second) == Kind::heading)
      current = record.second[1];
    else if (current == heading)
      items.push_back(record.second);
  }
  return items;
}

// A set, so an item number that occurs on several lines is kept once, and the numbers come out
// sorted.
inline std::set<std::string> item_numbers(int year) {
  std::set<std::string> numbers;
  for (const Record& record : records_of(year))
    if (kind_of(record.second) == Kind::item) numbers.insert(record.second[0]);
  return numbers;
}

inline bool is_unfunded(const std::vector<std::string>& fields) {
  const std::string tail = ", Unfunded";
  // Trailing spaces are trimmed first. A name of all spaces gives npos + 1 == 0, so name is empty
  // and the test is false. kind_of only calls a line an item when a field from the third on is not
  // blank, so fields[2] exists for items.
  std::string name = fields[2].substr(0, fields[2].find_last_not_of(' ') + 1);
  return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace study_lines

#endif  // DOCUMENTS_RESERVE_STUDY_LINES_TEST_SUPPORT_H_
