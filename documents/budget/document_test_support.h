#ifndef DOCUMENTS_BUDGET_DOCUMENT_TEST_SUPPORT_H_
#define DOCUMENTS_BUDGET_DOCUMENT_TEST_SUPPORT_H_

#include <cstdint>
#include <locale>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/budget/embedded_document.h"

// Reading the embedded documents as plain text, for the tests of their data:
// independent of the program's reader, so the data is checked on its own.
namespace document_text {

inline std::vector<std::string> lines_of(const Embedded_Document& document) {
  return std::vector<std::string>(document.lines, document.lines + document.line_count);
}

// The fields between the colons; empty ones count.
inline std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ':')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

// The number a field starts with, 0 when there is none.
inline double number_of(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0.0;
  in >> value;
  return value;
}

// The years of a text such as "1999-2005,2009".
inline std::set<int> years_of(const std::string& text) {
  std::set<int> years;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    const std::size_t dash = part.find('-');
    const int first = std::stoi(part.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int year = first; year <= last; ++year) years.insert(year);
    start = end + 1;
  }
  return years;
}

// The 24 budgets and the 24 audited statements, in year order.
inline const std::vector<const Embedded_Document*>& budget_documents() {
  static const std::vector<const Embedded_Document*> list = {
      &unaudited_2000, &unaudited_2001, &unaudited_2002, &unaudited_2003, &unaudited_2004, &unaudited_2005,
      &unaudited_2006, &unaudited_2007, &unaudited_2008, &unaudited_2009, &unaudited_2010, &unaudited_2011,
      &unaudited_2012, &unaudited_2013, &unaudited_2014, &unaudited_2015, &unaudited_2016, &unaudited_2017,
      &unaudited_2018, &unaudited_2019, &unaudited_2020, &unaudited_2021, &unaudited_2022, &unaudited_2023,
  };
  return list;
}

inline const std::vector<const Embedded_Document*>& audited_statement_documents() {
  static const std::vector<const Embedded_Document*> list = {
      &audited_1999, &audited_2000, &audited_2001, &audited_2002, &audited_2003, &audited_2004,
      &audited_2005, &audited_2006, &audited_2007, &audited_2008, &audited_2009, &audited_2010,
      &audited_2011, &audited_2012, &audited_2013, &audited_2014, &audited_2015, &audited_2016,
      &audited_2017, &audited_2018, &audited_2019, &audited_2020, &audited_2021, &audited_2022,
  };
  return list;
}

// The lines joined by LF, as the source texts give them.
inline std::string joined(const Embedded_Document& document) {
  std::string text;
  for (std::size_t i = 0; i < document.line_count; ++i) {
    if (i > 0) text += '\n';
    text += document.lines[i];
  }
  return text;
}

inline std::uint64_t fnv1a_64(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char byte : text) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace document_text

#endif  // DOCUMENTS_BUDGET_DOCUMENT_TEST_SUPPORT_H_
