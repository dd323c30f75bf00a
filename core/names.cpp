#include "core/names.h"

#include "core/brenvik.h"

Names::Names(std::string kind_name, Name_List* name_list, Name_Map* name_map)
    : AbstractAssetInput(kind_name), name_list(name_list), name_map(name_map) {}

void Names::start() {}

void Names::process_line() {}

void Names::end_file() { driver->reclaim_reader(); }
