/*
 * Reads one budget document into a year document. start opens the year from the header tokens.
 * process_line looks up each keyed line's number in the unaudited names and adds an asset.
 * end_file stores the year or discards it, then hands the reader back to the driver. The error
 * count starts at 1 when the header check fails.
 */
#include "core/unaudited.h"

#include "core/brenvik.h"
#include "core/field_readers.h"
#include "core/header_check.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/text_fields.h"

namespace {

// Number, name and amount.
const std::size_t budget_line_fields = 3;

}  // namespace

Unaudited::Unaudited() : AbstractAssetInput("Unaudited") {}

// A list still held here was handed over or discarded by `end_file`.
Unaudited::~Unaudited() {}

void Unaudited::start() {
  bool header_ok = true;
  current_list = year_document(line_reader->tokens, "Unaudited Assets", 0, header_ok);
  error_count = header_ok ? 0 : 1;
}

void Unaudited::trace_line() { trace_current_line("PROCESS["); }

void Unaudited::process_line() {
  trace_line();
  // Run before the tokens are read, so a doubled colon leaves the name and amount where a single
  // colon would put them.
  join_doubled_colon(*line_reader, budget_line_fields);
  const std::vector<std::string>& tokens = line_reader->tokens;
  if (blank_key_fields(tokens)) return;
  // Only the number is trimmed, so the name keeps its blanks. A null record means the line was
  // rejected and adds nothing.
  Name_Record* record = known_record(trim(tokens[1]), unaudited_name_map, tokens[0], true);
  if (record != nullptr) add_asset(record);
}

// A heading needs its name; an item needs its name and amount.
void Unaudited::add_asset(Name_Record* record) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  const int count = line_reader->token_count();
  // A heading stores no amount, so anything after its name is ignored.
  if (record->is_category() || record->is_subcategory()) {
    if (count < 3) {
      ++error_count;
      error(input_error::missing_category_name, tokens[0]);
      return;
    }
    current_list->add(new Unaudited_Asset(record, tokens[2]));
    return;
  }
  if (count < 4 || tokens[3].empty()) {
    ++error_count;
    error(input_error::missing_cost, tokens[0]);
    return;
  }
  double amount = 0.0;
  if (!leading_amount(tokens[3], amount)) {
    error(input_error::unknown_line, tokens[0]);
    return;
  }
  current_list->add(new Unaudited_Asset(record, tokens[2], amount));
}

bool Unaudited::has_duplicates() {
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(current_list->size()));
  // Ids are gathered in list order. Each repeated id gives one error line, naming its record from
  // the map.
  for (int i = 0; i < current_list->size(); ++i) ids.push_back(current_list->at(i)->id());
  const std::vector<std::int64_t> repeats = repeated_ids(ids);
  for (std::int64_t id : repeats) error(input_error::duplicate_asset_number, unaudited_name_map.at(id)->text());
  return !repeats.empty();
}

void Unaudited::end_file() {
  // The year right-aligned in four columns, as setw(4) would print it.
  std::string year_text;
  append_right(year_text, std::to_string(current_list->year()), 4);
  // An empty year, or one with a repeated number, is discarded. Otherwise the first asset must be
  // a category heading.
  if (current_list->size() == 0 || has_duplicates()) {
    error(input_error::delete_data, "Unaudited year " + year_text);
    discard_document(current_list);
  } else if (is_category_id(current_list->at(0)->id())) {
    unaudited_documents->push_back(current_list);
  } else {
    error(input_error::first_not_category, current_list->at(0)->standard_report_line());
    discard_document(current_list);
  }
  // Cleared after storing or discarding, so the input never holds a list it no longer owns.
  current_list = nullptr;
  if (debug) log_line("Unaudited " + year_text + " ENDFILE");
  driver->reclaim_reader();
}
