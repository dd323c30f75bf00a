/*
 * Defines the global stores as heap objects reached through references and constant pointers, and
 * gives tests one call that empties them all. The reset first discards every document list. It
 * then deletes each name record through its list and clears the list and the map together. A
 * record held only by a map is therefore never freed.
 */
#include "core/stores.h"

#include "core/logging.h"

Name_List& audited_name_list = *new Name_List();
Name_Map& audited_name_map = *new Name_Map();
Document_List* const audited_documents = new Document_List();
Name_List& rda_name_list = *new Name_List();
Name_Map& rda_name_map = *new Name_Map();
Document_List* const rda_documents = new Document_List();
Name_List& unaudited_name_list = *new Name_List();
Name_Map& unaudited_name_map = *new Name_Map();
Document_List* const unaudited_documents = new Document_List();

std::vector<Inflation_Rate> inflation_rates;
int first_inflation_year = 2000;

const std::string empty_name;

namespace {

// Each list goes back through discard_document before the vector is emptied, so no pointer to a
// freed list stays in a store.
void free_documents(Document_List* documents) {
  for (Asset_List* document : *documents) discard_document(document);
  documents->clear();
}

void free_records(Name_List& list, Name_Map& map) {
  for (Name_Record* record : list) delete record;
  list.clear();
  map.clear();
}

}  // namespace

void reset_stores() {
  free_documents(audited_documents);
  free_documents(rda_documents);
  free_documents(unaudited_documents);
  free_records(audited_name_list, audited_name_map);
  free_records(rda_name_list, rda_name_map);
  free_records(unaudited_name_list, unaudited_name_map);
  inflation_rates.clear();
  first_inflation_year = 2000;
  debug = false;
}
