#ifndef CORE_CALLBACK_H_
#define CORE_CALLBACK_H_

#include <string>

#include "core/stores.h"

// The input protocol of the line reader. The operations take no arguments:
// the callee reads the current line from `line_reader`.
class Callback {
 public:
  virtual void begin() = 0;
  virtual void begin_file() = 0;
  virtual void end_file() = 0;
  virtual void end() = 0;
  virtual void process_line() = 0;
  // Called on an input object with the header line current, right after the
  // driver made it the reader's callback.
  virtual void start() = 0;
  virtual ~Callback() {}
};

// Common base of the audited, budget, reserve-study and name-table inputs.
class AbstractAssetInput : public Callback {
 public:
  explicit AbstractAssetInput(std::string kind_name) : kind_name(kind_name) {}
  ~AbstractAssetInput() override {}

  // Logs "[ERROR] " + error_messages[code] + text; code is an input_error.
  // Counting is the caller's.
  void error(int code, std::string text);
  // The number check of a record line: false (after the check's own message,
  // illegal_asset_id with the line, and a count) when the number is not well
  // formed.
  bool checked_number(const std::string& number, const std::string& line);
  // The record of a well-formed number in the map, or null after
  // not_in_name_file with the line (counted when `count_missing`).
  Name_Record* known_record(const std::string& number, const Name_Map& map, const std::string& line,
                            bool count_missing);
  // Links every record of a list sorted by number to its parent: an item to
  // the record of its subcategory number, else (and a subcategory always) to
  // the nearest category before it; a category to none.
  static void link_parents(Name_List& list, const Name_Map& map);

  std::string kind_name;
  bool first_file = true;
  int error_count = 0;
  int entry_count = 0;
};

#endif  // CORE_CALLBACK_H_
