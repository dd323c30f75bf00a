#ifndef CORE_RDA_H_
#define CORE_RDA_H_

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the reserve-study documents: each becomes a checked year document.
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

  Asset_List* current_list = nullptr;
};

#endif  // CORE_RDA_H_
