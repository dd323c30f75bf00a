#ifndef CORE_AUDITED_H_
#define CORE_AUDITED_H_

#include <string>

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the audited documents: each becomes a checked year document in
// `audited_documents`, or is discarded at its end.
class Audited : public AbstractAssetInput {
 public:
  Audited();
  ~Audited() override;

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override;

  // True (one code-4 line per repeat) when a number occurs twice in the year.
  bool has_duplicates();
  void trace_line();

  // The year being read; owned by `audited_documents` once stored.
  Asset_List* current_list = nullptr;

 private:
  void add_asset(Name_Record* record);
  void add_amount_line(Name_Record* record);
  bool read_amounts(double dfundValue[3]);
  void reject_year();
};

#endif  // CORE_AUDITED_H_
