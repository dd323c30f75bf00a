#ifndef CORE_STORES_H_
#define CORE_STORES_H_

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/name_record.h"

// The global stores the feed fills and the reports read afterwards.

using Name_List = std::vector<Name_Record*>;
using Name_Map = std::map<std::int64_t, Name_Record*>;
using Document_List = std::vector<Asset_List*>;

// The lists and maps are heap objects that are never destroyed, so that the
// records they hold stay reachable until the process ends.
extern Name_List& audited_name_list;
extern Name_Map& audited_name_map;
extern Document_List* const audited_documents;
extern Name_List& rda_name_list;
extern Name_Map& rda_name_map;
extern Document_List* const rda_documents;
extern Name_List& unaudited_name_list;
extern Name_Map& unaudited_name_map;
extern Document_List* const unaudited_documents;

// One row of the inflation table, rates as fractions.
struct Inflation_Rate {
  Inflation_Rate() = default;
  Inflation_Rate(std::string year, std::string cpi, std::string rda, std::string unaudited);

  int year = 0;
  double cpi = 0.0;
  double rda = 0.0;
  double unaudited = 0.0;
};

extern std::vector<Inflation_Rate> inflation_rates;
// Year of the first row after sorting; a year's row is at year - first_inflation_year.
extern int first_inflation_year;

extern const std::string empty_name;

// For tests: frees and empties every store (a name list must hold every
// record of its map) and resets the trace switch.
void reset_stores();

#endif  // CORE_STORES_H_
