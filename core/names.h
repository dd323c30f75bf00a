#ifndef CORE_NAMES_H_
#define CORE_NAMES_H_

#include <string>

#include "core/callback.h"
#include "core/stores.h"

// Input of one kind's standard-name table into its name list and map.
class Names : public AbstractAssetInput {
 public:
  Names(std::string kind_name, Name_List* name_list, Name_Map* name_map);
  ~Names() override {}

  void begin() override {}
  void begin_file() override {}
  void end_file() override;
  void end() override {}
  void process_line() override;
  void start() override;

  Name_List* name_list;
  Name_Map* name_map;
};

#endif  // CORE_NAMES_H_
