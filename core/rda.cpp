#include "core/rda.h"

#include <algorithm>

#include "core/brenvik.h"
#include "core/field_readers.h"
#include "core/header_check.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/stores.h"

namespace {

// The largest reserve study has 141 entries: a year never regrows its vector.
const std::size_t entries_per_year = 190;
const double max_amount = 900000.0;
// Number, category, name, both lives and the three amounts.
const std::size_t study_line_fields = 8;

bool within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

RDA::RDA() : AbstractAssetInput("RDA") {}

// A list still held here was handed over or discarded by `end_file`.
RDA::~RDA() {}

void RDA::start() {
  bool header_ok = true;
  current_list = year_document(line_reader->tokens, "RDA Assets", entries_per_year, header_ok);
  error_count = header_ok ? 0 : 1;
}

void RDA::trace_line() { trace_current_line("PROCESS["); }

bool RDA::is_heading(const std::vector<std::string>& tokens) {
  for (std::size_t i = 3; i < tokens.size(); ++i)
    if (!is_all_blanks(tokens[i])) return false;
  return true;
}

bool RDA::valid_remaining_life(double v) { return within(v, 0.0, 99.0); }
bool RDA::valid_useful_life(double v) { return within(v, 1.0, 99.0); }
bool RDA::valid_cost(double v) { return within(v, 0.0, max_amount); }
bool RDA::valid_fully_funded(double v) { return within(v, 0.0, max_amount); }
bool RDA::valid_assigned(double v) { return within(v, 0.0, max_amount); }

void RDA::process_line() {
  trace_line();
  join_doubled_colon(*line_reader, study_line_fields);
  const std::vector<std::string>& tokens = line_reader->tokens;
  if (blank_key_fields(tokens)) return;
  // The number is taken as written: blanks around it make it invalid.
  Name_Record* record = known_record(tokens[1], rda_name_map, tokens[0], true);
  if (record == nullptr) return;
  if (is_heading(tokens)) {
    // A line of the number alone has no category text: its heading gets none.
    current_list->add(new RDA_Asset(record, tokens.size() > 2 ? tokens[2] : std::string()));
    seen_ids.push_back(record->id());
    return;
  }
  add_item(record);
}

void RDA::add_item(Name_Record* record) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  const int count = line_reader->token_count();
  if (count < 9) {
    ++error_count;
    error(input_error::not_enough_items, short_line_text(9, count, tokens[0]));
    if (!debug) print_fields(tokens);
    return;
  }
  double values[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  if (!read_values(values)) {
    log_line("     " + tokens[0]);
    return;
  }
  current_list->add(
      new RDA_Asset(record, tokens[2], tokens[3], values[0], values[1], values[2], values[3], values[4]));
  current_list->count_item();
  seen_ids.push_back(record->id());
}

// Remaining life, useful life, cost, fully funded and assigned value, each
// checked in that order; a field that is no number fails its own check.
// False when any check failed.
bool RDA::read_values(double values[5]) {
  const std::vector<std::string>& tokens = line_reader->tokens;
  bool read[5];
  for (int i = 0; i < 5; ++i) {
    const std::string_view field = trimmed(tokens[static_cast<std::size_t>(4 + i)]);
    read[i] = field.empty() || leading_amount(field, values[i]);
  }
  const bool lives_short = values[1] < 90.0;
  const bool valid[5] = {
      read[0] && valid_remaining_life(values[0]),
      read[1] && (values[0] <= 0.0 || valid_useful_life(values[1])),
      read[2] && (!lives_short || valid_cost(values[2])),
      read[3] && (!lives_short || valid_fully_funded(values[3])),
      read[4] && (!lives_short || valid_assigned(values[4])),
  };
  bool all_valid = true;
  for (int i = 0; i < 5; ++i) {
    if (valid[i]) continue;
    ++error_count;
    error(input_error::remaining_life_not_valid + i, tokens[0]);
    all_valid = false;
  }
  return all_valid;
}

namespace {

// A heading that already has a cost (an item line with a category number)
// keeps its own amounts.
void close_heading(Asset* heading, const Cost_Triple& sums) {
  if (heading->amounts()[0] != 0.0) return;
  heading->amounts() = sums;
  if (debug) log_line(heading->standard_report_line());
}

}  // namespace

// Items count for the nearest category entry above them in line order,
// whatever their own numbers; subcategory entries keep zero amounts.
void RDA::roll_up() {
  Asset* heading = current_list->at(0);
  Cost_Triple sums = zero_amounts;
  for (int i = 1; i < current_list->size(); ++i) {
    Asset* entry = current_list->at(i);
    if (entry->is_category()) {
      close_heading(heading, sums);
      heading = entry;
      sums = zero_amounts;
    } else if (entry->is_item()) {
      sums += entry->amounts();
      if (debug) log_line(entry->standard_report_line());
    }
  }
  close_heading(heading, sums);
}

bool RDA::has_duplicates() {
  std::sort(seen_ids.begin(), seen_ids.end());
  const std::vector<std::int64_t> repeats = sorted_repeats(seen_ids);
  for (std::int64_t id : repeats) error(input_error::duplicate_asset_number, rda_name_map.at(id)->text());
  return !repeats.empty();
}

void RDA::end_file() {
  if (current_list->size() == 0 || has_duplicates()) {
    discard_document(current_list);
  } else if (!is_category_id(current_list->at(0)->id())) {
    error(input_error::first_not_category, current_list->at(0)->input_name());
    discard_document(current_list);
  } else {
    rda_documents->push_back(current_list);
    roll_up();
  }
  current_list = nullptr;
  seen_ids.clear();
  if (debug) log_line("RDA ENDFILE");
  driver->reclaim_reader();
}
