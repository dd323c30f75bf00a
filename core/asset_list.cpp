/*
 * Holds a year document's assets and releases rejected ones.
 */
#include "core/asset_list.h"

Asset_List::Asset_List(std::vector<Asset*>* assets, const std::string& title, int year, double inflation_percent)
    : title(title), inflation(inflation_percent / 100), assets_(assets), year_(year) {
  // Drops any earlier pointers without deleting them.
  assets_->clear();
}

void Asset_List::free_assets() {
  for (Asset* asset : *assets_) delete asset;
  assets_->clear();
}

void discard_document(Asset_List* list) {
  // Assets first, while the vector still exists.
  list->free_assets();
  delete list->assets();
  delete list;
}
