#include "core/audited.h"

#include <locale>
#include <sstream>

#include "core/brenvik.h"
#include "core/field_readers.h"
#include "core/header_check.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"

namespace {

// Number, name and the two funds with their total.
const std::size_t audit_line_fields = 5;

}  // namespace

Audited::Audited() : AbstractAssetInput("Audited") {}

// A list still held here was handed over or discarded by `end_file`.
Audited::~Audited() {}

void Audited::start() {
  bool header_ok = true;
  current_list = year_document(line_reader->tokens, "Audited Assets", 0, header_ok);
  error_count = header_ok ? 0 : 1;
}

void Audited::trace_line() { trace_current_line("PROCESS["); }

void Audited::process_line() {
  trace_line();
  join_doubled_colon(*line_reader, audit_line_fields);
  const std::vector<std::string>& tokens = line_reader->tokens;
  if (blank_key_fields(tokens)) return;
  // A number missing from the name table is reported but not counted here.
  Name_Record* record = known_record(trim(tokens[1]), audited_name_map, tokens[0], false);
  if (record != nullptr) add_asset(record);
}

void Audited::add_asset(Name_Record* record) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  if (!record->is_category()) {
    add_amount_line(record);
  } else if (line_reader->token_count() < 3) {
    ++error_count;
    error(input_error::missing_category_name, tokens[0]);
  } else {
    current_list->add(new Audited_Asset(record, tokens[2]));
  }
}

// Converts fields 3 to 5 (empty funds read as 0); every field that is no
// number is reported and reads as 0. False when one was reported.
bool Audited::read_amounts(double dfundValue[3]) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  const std::string_view zero = "0";
  const std::string_view fundValue[3] = {tokens[3].empty() ? zero : tokens[3], tokens[4].empty() ? zero : tokens[4],
                                         tokens[5]};
  bool converted = true;
  for (int i = 0; i < 3; ++i) {
    if (leading_amount(fundValue[i], dfundValue[i])) continue;
    dfundValue[i] = 0.0;
    error(input_error::illegal_operating_fund + i, tokens[0]);
    converted = false;
  }
  return converted;
}

// Operating fund, replacement fund and total; the two funds must add up to
// the total within one part in a thousand.
void Audited::add_amount_line(Name_Record* record) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  const int count = line_reader->token_count();
  if (count < 6) {
    ++error_count;
    error(input_error::not_enough_items, short_line_text(6, count, tokens[0]));
    return;
  }
  if (tokens[5].empty()) {
    ++error_count;
    error(input_error::missing_total, tokens[0]);
    return;
  }
  double dfundValue[3] = {0.0, 0.0, 0.0};
  if (!read_amounts(dfundValue)) {
    ++error_count;
    return;
  }
  // 0/0 is neither above nor below the band: three zero amounts pass.
  const double ratio = (dfundValue[0] + dfundValue[1]) / dfundValue[2];
  if (ratio > 1.001 || ratio < 0.999) {
    error(input_error::total_not_sum_of_funds, tokens[0]);
    return;
  }
  current_list->add(new Audited_Asset(record, tokens[2], dfundValue[0], dfundValue[1], dfundValue[2]));
}

bool Audited::has_duplicates() {
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(current_list->size()));
  for (int i = 0; i < current_list->size(); ++i) ids.push_back(current_list->at(i)->id());
  const std::vector<std::int64_t> repeats = repeated_ids(ids);
  for (std::int64_t id : repeats) error(input_error::duplicate_asset_number, asset_id_text(id));
  return !repeats.empty();
}

void Audited::reject_year() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "Audited year " << current_list->year();
  error(input_error::delete_data, text.str());
  discard_document(current_list);
}

void Audited::end_file() {
  if (current_list->size() == 0 || has_duplicates()) {
    reject_year();
  } else if (is_category_id(current_list->at(0)->id())) {
    audited_documents->push_back(current_list);
  } else {
    error(input_error::first_not_category, audited_name_map.at(current_list->at(0)->id())->text());
    reject_year();
  }
  current_list = nullptr;
  if (debug) log_line("Audited ENDFILE");
  driver->reclaim_reader();
}
