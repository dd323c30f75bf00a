// What the feed makes of the reserve studies of 2012 to 2023.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/line_reader.h"
#include "core/name_record.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/reserve/study_lines_test_support.h"

using study_lines::number_of;
using study_lines::Kind;
using study_lines::kind_of;
using study_lines::records_of;

namespace {

// Feeds the catalogue once for the whole suite and keeps what it wrote, so each test reads the
// same stored lists without feeding again.
class Reserve_Feed_2012_2023_Test : public ::testing::Test {
 protected:
  // One feed of the whole catalogue for every test of the suite.
  static void SetUpTestSuite() {
    // The capture is local, so only what the single feed wrote ends up in console_ and log_.
    Output_Capture capture;
    feed_catalogue(input_files);
    // Heap copies outlive the capture; TearDownTestSuite frees them.
    console_ = new std::string(capture.console());
    log_ = new std::string(capture.log());
  }
  static void TearDownTestSuite() {
    delete console_;
    delete log_;
  }

  // The year document of a year; fails the test when there is not exactly one.
  static const Asset_List* year_document(int year) {
    // A list counts for a year when its year() equals it.
    auto is_year = [year](const Asset_List* list) { return list->year() == year; };
    // Exactly one list per year; zero or two fail here, while the lookup below still returns the
    // first match or nullptr.
    EXPECT_EQ(std::count_if(rda_documents->begin(), rda_documents->end(), is_year), 1) << year;
    auto found = std::find_if(rda_documents->begin(), rda_documents->end(), is_year);
    return found == rda_documents->end() ? nullptr : *found;
  }

  // dynamic_cast gives nullptr when the entry is not an RDA_Asset; callers check this with
  // ASSERT_NE.
  static RDA_Asset* entry(const Asset_List* list, int i) { return dynamic_cast<RDA_Asset*>(list->at(i)); }

  static std::string* console_;
  static std::string* log_;
};

std::string* Reserve_Feed_2012_2023_Test::console_ = nullptr;
std::string* Reserve_Feed_2012_2023_Test::log_ = nullptr;

}  // namespace

// Reads the output saved by SetUpTestSuite; the feed must have written nothing.
TEST_F(Reserve_Feed_2012_2023_Test, WholeFeedWritesNothing) {
  EXPECT_EQ(*console_, "");
  EXPECT_EQ(*log_, "");
}

TEST_F(Reserve_Feed_2012_2023_Test, StoresEveryYearWithItsEntriesItemsAndRate) {
  struct Case {
    int year, entries, items;
    double rate;
  } cases[] = {
      {2012, 136, 118, 0.03},  {2013, 136, 118, 0.027}, {2014, 134, 116, 0.02},
      {2015, 132, 115, 0.02},  {2016, 132, 115, 0.02},  {2017, 141, 124, 0.02},
      {2018, 141, 124, 0.02},  {2019, 141, 124, 0.024}, {2020, 139, 127, 0.03},
      {2021, 137, 125, 0.02},  {2022, 137, 125, 0.025}, {2023, 140, 128, 0.025},
  };
  // 24 lists: one per year from 2000 to 2023, so this suite also sees the earlier studies.
  EXPECT_EQ(rda_documents->size(), 24u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    const Asset_List* list = year_document(c.year);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->title, "RDA Assets");
    EXPECT_EQ(list->size(), c.entries);
    EXPECT_EQ(list->item_count, c.items);
    EXPECT_DOUBLE_EQ(list->inflation, c.rate);
  }
}

// The shower item's stored name keeps the raw byte "\x92" in 2013, 2015 and 2016 and is the plain
// "Womens Shower" in the other years checked.
TEST_F(Reserve_Feed_2012_2023_Test, WomensShowerKeepsItsByte0x92) {
  for (int year = 2012; year <= 2017; ++year) {
    SCOPED_TRACE(year);
    const Asset_List* list = year_document(year);
    ASSERT_NE(list, nullptr);
    bool with_byte = year == 2013 || year == 2015 || year == 2016;
    int found = 0;
    for (int i = 0; i < list->size(); ++i) {
      // id_text gives the number padded, so "60.005.12" in the study is matched as "060.005.12".
      if (list->at(i)->record()->id_text() != "060.005.12") continue;
      ++found;
      EXPECT_EQ(list->at(i)->input_name(), with_byte ? "Women\x92s Shower" : "Womens Shower");
    }
    EXPECT_EQ(found, 1);
  }
}

// Entries stand in line order; each category heading holds the sums of the
// items below it up to the next category heading, whatever their numbers, so
// the subcategory heading of 2023 passes its items on to the clubhouse.
TEST_F(Reserve_Feed_2012_2023_Test, HeadingsHoldTheSumsOfTheItemsBelowThem) {
  // For each year, sums are built from the study records, then the stored entries are compared
  // with them one for one.
  for (int year = 2012; year <= 2023; ++year) {
    SCOPED_TRACE(year);
    const Asset_List* list = year_document(year);
    ASSERT_NE(list, nullptr);
    std::vector<study_lines::Record> records = records_of(year);
    // The list must hold one entry per record, since entries and records are matched by index
    // below.
    ASSERT_EQ(static_cast<std::size_t>(list->size()), records.size());
    std::vector<double> sums;  // cost, fully funded, assigned of each category, in order
    for (const auto& record : records) {
      const std::vector<std::string>& f = record.second;
      // A category number ends in ".000.00" and is longer than seven characters, e.g. "5.000.00";
      // "065.001.00" does not qualify, so its items add to the category above it.
      bool category = f[0].size() > 7 && f[0].compare(f[0].size() - 7, 7, ".000.00") == 0;
      // Each category opens a triple of zeros for cost, fully funded and assigned; the first
      // record must be a category, or the index below falls before the start of sums.
      if (category) sums.insert(sums.end(), {0.0, 0.0, 0.0});
      if (kind_of(f) != Kind::item) continue;
      // Adds the item's sixth, seventh and eighth fields to the last triple opened.
      for (int k = 0; k < 3; ++k) sums[sums.size() - 3 + k] += number_of(f[5 + k]);
    }
    std::size_t next = 0;
    for (int i = 0; i < list->size(); ++i) {
      RDA_Asset* asset = entry(list, i);
      ASSERT_NE(asset, nullptr);
      // Entry i and record i must carry the same number, which holds entries in line order.
      EXPECT_EQ(asset->record()->id_text(), asset_id_text(pack_asset_id(records[i].second[0])));
      if (!asset->is_category()) continue;
      // Stops before reading a triple that was never opened.
      ASSERT_LT(next + 2, sums.size());
      EXPECT_DOUBLE_EQ(asset->cost(), sums[next]) << records[i].second[1];
      EXPECT_DOUBLE_EQ(asset->fully_funded_value(), sums[next + 1]) << records[i].second[1];
      EXPECT_DOUBLE_EQ(asset->assigned_value(), sums[next + 2]) << records[i].second[1];
      next += 3;
    }
    // All triples must be consumed, so there can be no more categories in the records than in the
    // list.
    EXPECT_EQ(next, sums.size());
  }
  const Asset_List* list = year_document(2023);
  ASSERT_NE(list, nullptr);
  // The 2023 subcategory entry is not a category and holds zero in all three amounts.
  for (int i = 0; i < list->size(); ++i) {
    RDA_Asset* asset = entry(list, i);
    if (asset->record()->id_text() != "065.001.00") continue;
    EXPECT_TRUE(asset->is_subcategory());
    EXPECT_EQ(asset->cost() + asset->fully_funded_value() + asset->assigned_value(), 0.0);
  }
}

// 2018 must end up with exactly one entry 095.002.01, named "Tree Trimming, Blue Gum" and costing
// 37000.
TEST_F(Reserve_Feed_2012_2023_Test, SkippedLineOf2018LeavesTheTreeTrimmingOnce) {
  const Asset_List* list = year_document(2018);
  ASSERT_NE(list, nullptr);
  int found = 0;
  for (int i = 0; i < list->size(); ++i) {
    if (list->at(i)->record()->id_text() != "095.002.01") continue;
    ++found;
    EXPECT_EQ(list->at(i)->input_name(), "Tree Trimming, Blue Gum");
    EXPECT_DOUBLE_EQ(entry(list, i)->cost(), 37000);
  }
  EXPECT_EQ(found, 1);
}
