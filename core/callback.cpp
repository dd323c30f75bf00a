/*
 * Gives the input objects their shared record checks. These cover error messages looked up by
 * code, number validation and name-map lookup, and linking the records of a sorted name list to
 * their parents. Only the number check and the lookup change `error_count`.
 */
#include "core/callback.h"

#include "core/logging.h"

// The code indexes `error_messages` directly, so it must be a valid `input_error`.
void AbstractAssetInput::error(int code, std::string text) {
  log_error(error_messages[static_cast<std::size_t>(code)] + text);
}

bool AbstractAssetInput::checked_number(const std::string& number, const std::string& line) {
  if (valid_asset_id(number)) return true;
  ++error_count;
  error(input_error::illegal_asset_id, line);
  return false;
}

// A malformed number is always counted; a number missing from the map is counted only when
// `count_missing` is set.
Name_Record* AbstractAssetInput::known_record(const std::string& number, const Name_Map& map,
                                              const std::string& line, bool count_missing) {
  if (!checked_number(number, line)) return nullptr;
  const auto found = map.find(pack_asset_id(number));
  if (found != map.end()) return found->second;
  if (count_missing) ++error_count;
  error(input_error::not_in_name_file, line);
  return nullptr;
}

// Relies on the list being sorted by number. An item whose subcategory number is not in the map
// falls back to the last category, and a record seen before any category gets no parent.
void AbstractAssetInput::link_parents(Name_List& list, const Name_Map& map) {
  Name_Record* last_category = nullptr;
  for (Name_Record* record : list) {
    if (record->is_category()) {
      record->set_parent(nullptr);
      last_category = record;
    } else if (record->is_item()) {
      const auto found = map.find(record->subcategory_id());
      record->set_parent(found != map.end() ? found->second : last_category);
    } else {
      record->set_parent(last_category);
    }
  }
}
