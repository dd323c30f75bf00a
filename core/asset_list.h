#ifndef CORE_ASSET_LIST_H_
#define CORE_ASSET_LIST_H_

#include <string>
#include <vector>

#include "core/asset.h"

// One year document. An accepted document lives until the process ends;
// `free_assets` lets an input release a rejected one.
class Asset_List {
 public:
  // Takes the vector (emptied here) and stores the rate as a fraction.
  Asset_List(std::vector<Asset*>* assets, const std::string& title, int year, double inflation_percent);

  std::vector<Asset*>* assets() const { return assets_; }
  int year() const { return year_; }
  int size() const { return static_cast<int>(assets_->size()); }
  Asset* at(int i) const { return (*assets_)[static_cast<std::size_t>(i)]; }
  void add(Asset* asset) { assets_->push_back(asset); }
  void count_item() { ++item_count; }
  // Deletes the assets (the vector stays, empty): for a rejected year only.
  void free_assets();

  std::string title;
  double inflation;
  int item_count = 0;

 private:
  std::vector<Asset*>* assets_;
  int year_;
};

// Frees a rejected year document: its assets, their vector and the list.
void discard_document(Asset_List* list);

#endif  // CORE_ASSET_LIST_H_
