/*
 * Reads one name table. start accepts only the first table of a Names object. process_line turns
 * each checked line into a heap Name_Record appended to name_list. end_file sorts the list by
 * number, fills name_map, checks that each record is mapped, links parents and gives the reader
 * back. Errors found at the end are added to error_count and summed up in one log_error line per
 * check.
 */
#include "core/names.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

#include "core/brenvik.h"
#include "core/header_check.h"
#include "core/line_reader.h"
#include "core/logging.h"

namespace {

bool by_name(const Name_Record* a, const Name_Record* b) { return a->name() < b->name(); }
bool by_number(const Name_Record* a, const Name_Record* b) { return a->id() < b->id(); }

// Equal names under different numbers are allowed; the note is not shown.
void note_shared_names(Name_List records) {
  // Sorting a copy by name makes equal names adjacent without disturbing the caller's table order.
  std::sort(records.begin(), records.end(), by_name);
  for (std::size_t i = 1; i < records.size(); ++i) {
    // Equal names under the same number are skipped here; build_map reports those as duplicate
    // numbers.
    if (records[i - 1]->name() != records[i]->name() || records[i - 1]->id() == records[i]->id()) continue;
    discard_message("Duplicate Asset Name\n  " + records[i - 1]->text() + "\n  " + records[i]->text());
  }
}

}  // namespace

Names::Names(std::string kind_name, Name_List* name_list, Name_Map* name_map)
    : AbstractAssetInput(kind_name), name_list(name_list), name_map(name_map) {}

void Names::start() {
  if (first_file) {
    first_file = false;
    trace_line();
    return;
  }
  // A later table of the same kind is not read; the message carries tokens[0], which the tests
  // show as the whole header line, e.g. "Budget data RDA_Names:0".
  error(input_error::one_name_file_only, "Budget data " + line_reader->tokens[0]);
  driver->reclaim_reader();
}

void Names::trace_line() {
  if (!debug) return;
  const std::vector<std::string>& tokens = line_reader->tokens;
  std::ostringstream out;
  // The classic locale keeps the counts free of user grouping; the number is padded to ten columns
  // so the names line up.
  out.imbue(std::locale::classic());
  out << trace_head("PROCESS[", line_reader->line_number(), line_reader->token_count());
  out << std::left << std::setw(10) << tokens[1] << ' ' << (tokens.size() > 2 ? tokens[2] : std::string());
  log_line(out.str());
}

void Names::process_line() {
  trace_line();
  const std::vector<std::string>& tokens = line_reader->tokens;
  if (blank_key_fields(tokens)) return;
  if (!checked_number(tokens[1], tokens[0])) return;
  // A number without any name field is refused rather than given an empty name.
  if (tokens.size() < 3) {
    ++error_count;
    error(input_error::missing_category_name, tokens[0]);
    return;
  }
  // Fields after the name are ignored, and the name is kept as written, trailing spaces included.
  name_list->push_back(new Name_Record(pack_asset_id(tokens[1]), tokens[2]));
  ++entry_count;
}

// The stable sort keeps repeated numbers in table order, so the map keeps the
// first record of a number and the message names the later ones.
bool Names::build_map() {
  note_shared_names(*name_list);
  std::stable_sort(name_list->begin(), name_list->end(), by_number);
  int duplicates = 0;
  for (std::size_t i = 0; i < name_list->size(); ++i) {
    Name_Record* record = (*name_list)[i];
    // After the stable sort, equal numbers are adjacent, so comparing with the previous record
    // finds every repeat: two 540.000.10 lines keep the first and log the second.
    if (i > 0 && record->id() == (*name_list)[i - 1]->id()) {
      ++duplicates;
      error(input_error::duplicate_asset_number, record->text());
    } else {
      (*name_map)[record->id()] = record;
    }
  }
  error_count += duplicates;
  return duplicates > 0;
}

bool Names::verify_map() {
  bool missing = false;
  for (Name_Record* record : *name_list) {
    if (name_map->count(record->id()) != 0) {
      if (debug) log_line(record->text());
      continue;
    }
    ++error_count;
    error(input_error::missing_category_name, record->text());
    missing = true;
  }
  return missing;
}

void Names::end_file() {
  if (build_map()) log_error("One or more errors detected processing the Budget Assets.");
  if (verify_map()) log_error("One or more errors detected when verifying the map table.");
  link_parents(*name_list, *name_map);
  driver->reclaim_reader();
}
