#ifndef CORE_RDA_H_
#define CORE_RDA_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the reserve-study documents: each becomes a checked year document
// in `rda_documents`, whose category headings carry the sums of the items
// listed under them, or is discarded at its end.
class RDA : public AbstractAssetInput {
 public:
  RDA();
  ~RDA() override;

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override;

  void trace_line();
  // True when every field from the asset name on is blank or absent.
  static bool is_heading(const std::vector<std::string>& tokens);
  static bool valid_remaining_life(double v);
  static bool valid_useful_life(double v);
  static bool valid_cost(double v);
  static bool valid_fully_funded(double v);
  static bool valid_assigned(double v);
  // Sorts `seen_ids`; true (one code-4 line per repeat) when a number repeats.
  bool has_duplicates();
  // Writes into each category heading the sums of the items after it.
  void roll_up();

  // The year being read; owned by `rda_documents` once stored.
  Asset_List* current_list = nullptr;
  // The number of every entry stored for the current year.
  std::vector<std::int64_t> seen_ids;

 private:
  void add_item(Name_Record* record);
  bool read_values(double values[5]);
};

#endif  // CORE_RDA_H_
