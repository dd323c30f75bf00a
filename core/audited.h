#ifndef CORE_AUDITED_H_
#define CORE_AUDITED_H_

#include "core/asset_list.h"
#include "core/callback.h"

// Input of the audited documents: each becomes a checked year document.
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

  Asset_List* current_list = nullptr;
};

#endif  // CORE_AUDITED_H_
