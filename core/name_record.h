#ifndef CORE_NAME_RECORD_H_
#define CORE_NAME_RECORD_H_

#include <cstdint>
#include <string>

// Asset numbers "###.###.##" packed into eight ASCII digits of one 64-bit
// value, so that numbers compare and sort as integers.
std::int64_t pack_asset_id(const std::string& text);
// Always ten characters: "5.000.00" packs and prints as "005.000.00".
std::string asset_id_text(std::int64_t id);
// The same ten characters written to `text`, for lines composed in place.
void write_asset_id(std::int64_t id, char* text);
bool is_category_id(const std::int64_t& id);
// True when the text has the written form; otherwise one tracking-number
// message has been logged.
bool valid_asset_id(const std::string& text);
// Logs tracking_number_errors[code] + text; code is a tracking_error.
void tracking_number_error(int code, const std::string& text);

// The standard name of one asset number. Records of the name tables live
// until the process ends; a parent pointer does not own its target.
class Name_Record {
 public:
  // Name-only record: no kind, no parent, number 000.000.00.
  explicit Name_Record(const std::string& name);
  Name_Record(std::int64_t id, const std::string& name);

  bool is_category() const { return is_category_; }
  bool is_subcategory() const { return is_subcategory_; }
  bool is_item() const { return is_item_; }
  std::int64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  Name_Record* record() { return this; }
  std::string id_text() const { return asset_id_text(id_); }
  std::string text() const { return id_text() + " " + name_; }
  void set_parent(Name_Record* parent) { parent_ = parent; }
  Name_Record* parent() const { return parent_; }
  const std::string& parent_name() const;
  std::int64_t category_id() const;
  std::int64_t subcategory_id() const;

 private:
  bool is_category_ = false;
  bool is_subcategory_ = false;
  bool is_item_ = false;
  Name_Record* parent_ = nullptr;
  std::string name_;
  std::int64_t id_;
};

#endif  // CORE_NAME_RECORD_H_
