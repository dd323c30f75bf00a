/*
 * Holds the state that every report shares. The main constructor binds a report to its kind's name
 * list, name map and year documents, copies the default column widths, and derives the first and
 * last report years. The second constructor binds empty names and no documents and leaves the
 * years at zero. year_list maps a report year back to its document by adding the offset to each
 * document's year.
 */
#include "reports/oreport.h"

#include <algorithm>
#include <iterator>
#include <locale>

#include "core/logging.h"

// Reports that have no banner, heading or title return this constant by reference, so it must
// outlive every report.
const std::string empty_string;

namespace {

// The names of a report that reads no documents.
const std::vector<Name_Record*> no_names;
// names and name_map are reference members, so a report without documents binds them to these
// empty, long-lived tables.
const std::map<std::int64_t, Name_Record*> no_name_map;

}  // namespace

bool OReport::summary_only = false;

OReport::OReport(const std::vector<Name_Record*>& name_list, const std::map<std::int64_t, Name_Record*>& name_map,
                 std::vector<Asset_List*>* documents, const std::string& file_name, int life_columns,
                 int value_columns, int line_fields, int year_offset)
    : file_name(file_name),
      names(name_list),
      name_map(name_map),
      documents(documents),
      year_offset(year_offset),
      life_count(life_columns),
      field_count(line_fields),
      value_count(value_columns) {
  // Each report gets its own copy of the widths, so changing one report's widths leaves the shared
  // table and the other reports alone.
  std::copy(std::begin(report_column_widths), std::end(report_column_widths), column_widths);
  // Numbers written into the buffer keep the classic form; only its buffer
  // gets the user's locale.
  text_buffer.imbue(std::locale::classic());
  text_buffer.rdbuf()->pubimbue(user_locale());
  // With no documents, first and last stay 0.
  if (documents != nullptr && !documents->empty()) set_year_range(*documents);
}

OReport::OReport(const std::string& file_name, int year_offset)
    : file_name(file_name),
      names(no_names),
      name_map(no_name_map),
      documents(nullptr),
      year_offset(year_offset),
      life_count(0),
      field_count(0),
      value_count(0) {
  std::copy(std::begin(report_column_widths), std::end(report_column_widths), column_widths);
}

void OReport::set_year_range(const std::vector<Asset_List*>& list) {
  if (list.empty()) return;
  // The front and back documents give the range. For documents 2000, 2001 and 2003 with offset -1,
  // the range is 1999 to 2002.
  first = list.front()->year() + year_offset;
  last = list.back()->year() + year_offset;
}

Asset_List* OReport::year_list(int year) const {
  if (documents == nullptr) return nullptr;
  // The search is linear and returns null for a gap. With the documents above and offset -1,
  // report year 2001 asks for document 2002, which is absent.
  for (Asset_List* document : *documents)
    if (static_cast<std::int64_t>(document->year()) + year_offset == year) return document;
  return nullptr;
}

void OReport::report_missing_year(int year) const {
  log_error("No document for report year " + std::to_string(year) + " of " + file_name);
}
