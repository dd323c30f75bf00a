#ifndef CORE_NAMES_H_
#define CORE_NAMES_H_

#include <string>

#include "core/callback.h"
#include "core/stores.h"

// Input of one kind's standard-name table into its name list and map. The
// list owns the records (until the process ends); after the table it is
// sorted by number, the map holds the first record of every number, and every
// record is linked to its parent. Only the first table of a kind is read.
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

  void trace_line();
  // Sorts the list and fills the map; true when a number repeats.
  bool build_map();
  // True when a record of the list is missing from the map.
  bool verify_map();

  Name_List* name_list;
  Name_Map* name_map;
};

#endif  // CORE_NAMES_H_
