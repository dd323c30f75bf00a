#ifndef CORE_UNAUDITED_H_
#define CORE_UNAUDITED_H_

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the budget documents: each becomes a checked year document in
// `unaudited_documents`, or is discarded at its end.
class Unaudited : public AbstractAssetInput {
 public:
  Unaudited();
  ~Unaudited() override;

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override;

  // True (one code-4 line per repeat) when a number occurs twice in the year.
  bool has_duplicates();
  void trace_line();

  // The year being read; owned by `unaudited_documents` once stored.
  Asset_List* current_list = nullptr;

 private:
  void add_asset(Name_Record* record);
};

#endif  // CORE_UNAUDITED_H_
