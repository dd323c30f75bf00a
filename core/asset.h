#ifndef CORE_ASSET_H_
#define CORE_ASSET_H_

#include <cstdint>
#include <string>

#include "core/cost_triple.h"
#include "core/name_record.h"

// One accepted record line of a yearly document. Every asset holds a
// non-null record, which it does not own.
class Asset {
 public:
  Asset(Name_Record* record, const std::string& input_name) : record_(record), input_name_(input_name) {}
  // Virtual so that tests and rejected year documents can free assets through the base.
  virtual ~Asset() = default;

  // The fixed-width text line, with `shown_name` in the name column.
  virtual std::string report_line(const std::string& shown_name) = 0;
  // The asset's numbers, each followed by ':'.
  virtual std::string csv_fields() = 0;

  Name_Record* record() const { return record_; }
  std::int64_t id() const { return record_->id(); }
  bool is_category() const { return record_->is_category(); }
  bool is_subcategory() const { return record_->is_subcategory(); }
  bool is_item() const { return record_->is_item(); }
  const std::string& standard_name() const { return record_->name(); }
  Cost_Triple& amounts() { return amounts_; }
  std::string standard_report_line() { return report_line(record_->name()); }
  std::int64_t category_id() const { return record_->category_id(); }
  std::int64_t subcategory_id() const { return record_->subcategory_id(); }
  const std::string& parent_name() const { return record_->parent_name(); }
  std::string& input_name() { return input_name_; }

 protected:
  Name_Record* record_;
  std::string input_name_;
  Cost_Triple amounts_;
};

class Audited_Asset : public Asset {
 public:
  Audited_Asset(Name_Record* record, const std::string& input_name) : Asset(record, input_name) {}
  Audited_Asset(Name_Record* record, const std::string& input_name, double operating_fund,
                double replacement_fund, double total);

  std::string report_line(const std::string& shown_name) override;
  std::string csv_fields() override;

  double operating_fund() const { return amounts_[0]; }
  double replacement_fund() const { return amounts_[1]; }
  double total() const { return amounts_[2]; }
};

class Unaudited_Asset : public Asset {
 public:
  Unaudited_Asset(Name_Record* record, const std::string& input_name) : Asset(record, input_name) {}
  Unaudited_Asset(Name_Record* record, const std::string& input_name, double amount);

  std::string report_line(const std::string& shown_name) override;
  std::string csv_fields() override;

  double amount() const { return amounts_[0]; }
};

class RDA_Asset : public Asset {
 public:
  RDA_Asset(Name_Record* record, const std::string& category, const std::string& input_name,
            double remaining_life, double useful_life, double cost, double fully_funded_value,
            double assigned_value);
  // Heading line: the text is both the input name and the category text.
  RDA_Asset(Name_Record* record, const std::string& text);

  std::string report_line(const std::string& shown_name) override;
  std::string csv_fields() override;

  double cost() const { return amounts_[0]; }
  double fully_funded_value() const { return amounts_[1]; }
  double assigned_value() const { return amounts_[2]; }
  void set_cost(double value) { amounts_[0] = value; }
  void set_fully_funded_value(double value) { amounts_[1] = value; }
  void set_assigned_value(double value) { amounts_[2] = value; }
  double remaining_life() const { return remaining_life_; }
  double useful_life() const { return useful_life_; }
  std::string& category() { return category_; }
  // Useful life above 90 years, or no amounts at all.
  bool is_unfunded() const;

 private:
  std::string category_;
  double remaining_life_ = 0.0;
  double useful_life_ = 0.0;
};

// Asset pointers in asset-number order.
bool asset_id_less(const Asset* a, const Asset* b);

// The lives of a reserve-study asset; -1.0 for any other asset.
double rda_remaining_life(Asset* asset);
double rda_useful_life(Asset* asset);

#endif  // CORE_ASSET_H_
