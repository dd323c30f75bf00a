#ifndef CORE_UNAUDITED_H_
#define CORE_UNAUDITED_H_

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the budget documents: each becomes a checked year document.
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

  Asset_List* current_list = nullptr;
};

#endif  // CORE_UNAUDITED_H_
