/*
 * Feeds the inflation table and the three name tables through feed_catalogue, then checks the
 * shared stores that feeding fills: the name lists and maps for each kind, and the inflation rows.
 * SetUp feeds before every test and records what the feed printed, and TearDown resets the stores,
 * so each test sees one fresh feed. Each test checks one aspect: silence during the feed, record
 * counts by kind, exact names, id order, parent links, and the stored rates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/name_record.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

// Builds a Document from the line range [lines, lines + line_count), keeping every line in its
// original order.
Document copy_of(const Embedded_Document& document) {
  return Document(document.lines, document.lines + document.line_count);
}

// The four tables, in catalogue order, fed once per test.
class Name_Tables_Test : public ::testing::Test {
 protected:
  // The order is inflation, rda names, budget names, audited names. Console and log are read right
  // after the feed, so FeedWritesNoLine sees only what feeding wrote.
  void SetUp() override {
    const Catalogue tables = {copy_of(inflation_rate_csv), copy_of(rda_names_csv),
                              copy_of(unaudited_names_csv), copy_of(audited_names_csv)};
    feed_catalogue(tables);
    console = capture.console();
    log = capture.log();
  }
  // Runs reset_stores after every test, because each SetUp feeds the same shared stores again.
  void TearDown() override { reset_stores(); }

  // Collects console and log output while the fixture is alive; SetUp copies both texts once the
  // feed ends.
  Output_Capture capture;
  std::string console;
  std::string log;
};

// Looks the number up by its packed id and returns nullptr when absent. For example, "900.000.05"
// exists only in the audited map.
const Name_Record* record_of(const Name_Map& map, const char* number) {
  const auto it = map.find(pack_asset_id(number));
  return it == map.end() ? nullptr : it->second;
}

TEST_F(Name_Tables_Test, FeedWritesNoLine) {
  EXPECT_EQ(console, "");
  EXPECT_EQ(log, "");
}

// Each record count equals categories plus subcategories plus items. For example, 19 + 26 + 220 =
// 265 for rda, and 23 + 8 + 127 = 158 for the budget. Matching list and map sizes also means no
// two records share an id.
TEST_F(Name_Tables_Test, FillEachStoreWithItsRecordsAndKinds) {
  const struct {
    const char* kind;
    const Name_List* list;
    const Name_Map* map;
    std::size_t records, categories, subcategories, items;
  } cases[] = {
      {"audited", &audited_name_list, &audited_name_map, 84, 19, 6, 59},
      {"reserve study", &rda_name_list, &rda_name_map, 265, 19, 26, 220},
      {"budget", &unaudited_name_list, &unaudited_name_map, 158, 23, 8, 127},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.list->size(), c.records) << c.kind;
    EXPECT_EQ(c.map->size(), c.records) << c.kind;
    std::size_t categories = 0, subcategories = 0, items = 0;
    // The is_ tests return bools that add as 0 or 1, so each record should raise exactly one of
    // the three counters.
    for (const Name_Record* record : *c.list) {
      categories += record->is_category();
      subcategories += record->is_subcategory();
      items += record->is_item();
    }
    EXPECT_EQ(categories, c.categories) << c.kind;
    EXPECT_EQ(subcategories, c.subcategories) << c.kind;
    EXPECT_EQ(items, c.items) << c.kind;
  }
}

// Names must match byte for byte, including trailing or doubled blanks and odd spellings such as
// "Sunscription".
TEST_F(Name_Tables_Test, KeepBlanksAndSpellingInStandardNames) {
  const struct {
    const Name_Map* map;
    const char* number;
    const char* name;
  } cases[] = {
      {&unaudited_name_map, "680.002.00", "Printing "},
      {&unaudited_name_map, "920.000.16", "Fences & Walls "},
      {&unaudited_name_map, "840.001.07", "Sidewalk/Concrete Repair  Maintenance"},
      {&unaudited_name_map, "740.000.02", "Sunscription/Education/Membership"},
      {&unaudited_name_map, "840.006.00", "Pool Supplies, Repair & Maintenance"},
      {&rda_name_map, "20.000.07", "Clubhouse, Built Up, Flat Entry "},
      {&rda_name_map, "30.002.02", "Wrought Iron  Pools Unfunded"},
      {&rda_name_map, "85.002.00", "Drinking FountainsH"},
      {&rda_name_map, "60.005.12", "Women's Shower"},
      {&audited_name_map, "840.006.00", "Pool"},
      {&audited_name_map, "900.000.05", "Bad debt expense"},
  };
  for (const auto& c : cases) {
    const Name_Record* record = record_of(*c.map, c.number);
    ASSERT_NE(record, nullptr) << c.number;
    EXPECT_EQ(record->name(), c.name) << c.number;
  }
  // The same number can exist in one kind's map and be missing from another's.
  EXPECT_EQ(record_of(unaudited_name_map, "900.000.05"), nullptr);
}

// Strict less-than also rules out duplicate ids. Rda numbers are shown zero-padded ("005.000.00"),
// and "097.000.04" must sort directly before "100.000.00".
TEST_F(Name_Tables_Test, SortReserveNumbersAcrossTheMajorWidth) {
  ASSERT_EQ(rda_name_list.size(), 265u);
  EXPECT_EQ(rda_name_list.front()->text(), "005.000.00 Concrete");
  EXPECT_EQ(rda_name_list.back()->text(), "110.000.01 Golf Cart, Replacement");
  for (std::size_t i = 1; i < rda_name_list.size(); ++i) {
    EXPECT_LT(rda_name_list[i - 1]->id(), rda_name_list[i]->id()) << rda_name_list[i]->text();
    if (rda_name_list[i]->id_text() == "100.000.00") {
      EXPECT_EQ(rda_name_list[i - 1]->id_text(), "097.000.04");
    }
  }
}

// An item's parent is its subcategory, or its category when it sits directly
// under one; only the Mirel pool items lack their subcategory line.
TEST_F(Name_Tables_Test, LinkEveryRecordToItsParent) {
  // Lists and maps are paired by index k, so the two arrays must keep the same kind order.
  const Name_List* lists[] = {&audited_name_list, &rda_name_list, &unaudited_name_list};
  const Name_Map* maps[] = {&audited_name_map, &rda_name_map, &unaudited_name_map};
  std::vector<std::string> orphans;
  for (int k = 0; k < 3; ++k) {
    for (const Name_Record* record : *lists[k]) {
      const Name_Record* parent = record->parent();
      if (record->is_category()) {
        EXPECT_EQ(parent, nullptr) << record->text();
        continue;
      }
      ASSERT_NE(parent, nullptr) << record->text();
      EXPECT_EQ(parent->category_id(), record->category_id()) << record->text();
      if (record->is_subcategory()) {
        EXPECT_TRUE(parent->is_category()) << record->text();
      } else if (maps[k]->count(record->subcategory_id()) == 1) {
        EXPECT_EQ(parent->id(), record->subcategory_id()) << record->text();
      } else {
        EXPECT_TRUE(parent->is_category()) << record->text();
        orphans.push_back(record->text());
      }
    }
  }
  const std::vector<std::string> mirel_items = {
      "069.001.01 Filter, Mirel", "069.001.02 Filter, 2010", "069.001.03 Furniture",
      "069.001.04 Heater, Mirel", "069.001.05 Motor", "069.001.06 Pump",
      "069.001.07 Refiberglass/Replaster & Tile, Mirel", "069.001.08 Motors/Pumps"};
  // Orphans are compared in order, so they must appear in list order (audited, rda, budget) and id
  // order within it.
  EXPECT_EQ(orphans, mirel_items);
}

TEST_F(Name_Tables_Test, StoreTheInflationRowsAsFractions) {
  const struct {
    int year;
    double cpi, rda, unaudited;
  } rows[] = {
      {2000, 0.034, 0.035, 0.035},
      {2001, 0.028, 0.035, 0.035},
      {2002, 0.016, 0.035, 0.035},
      {2003, 0.023, 0.03, 0.03},
      {2004, 0.027, 0.03, 0.03},
      {2005, 0.034, 0.03, 0.03},
      {2006, 0.032, 0.03, 0.03},
      {2007, 0.028, 0.035, 0.035},
      {2008, 0.038, 0.035, 0.03},
      {2009, -0.004, 0.035, 0.035},
      {2010, 0.016, 0.03, 0.03},
      {2011, 0.032, 0.02, 0.02},
      {2012, 0.021, 0.03, 0.03},
      {2013, 0.015, 0.027, 0.027},
      {2014, 0.016, 0.02, 0.02},
      {2015, 0.001, 0.02, 0.02},
      {2016, 0.013, 0.02, 0.02},
      {2017, 0.021, 0.02, 0.02},
      {2018, 0.024, 0.02, 0.02},
      {2019, 0.018, 0.024, 0.024},
      {2020, 0.012, 0.03, 0.03},
      {2021, 0.047, 0.025, 0.025},
      {2022, 0.08, 0.025, 0.025},
      {2023, 0.0, 0.025, 0.03},
  };
  // Row i must hold year 2000 + i, giving 2000 through 2023. DOUBLE_EQ allows the few-ulp rounding
  // that converting percentages can leave, e.g. 3.5 stored as 0.035.
  ASSERT_EQ(inflation_rates.size(), 24u);
  EXPECT_EQ(first_inflation_year, 2000);
  for (std::size_t i = 0; i < inflation_rates.size(); ++i) {
    const Inflation_Rate& rate = inflation_rates[i];
    EXPECT_EQ(rate.year, rows[i].year);
    EXPECT_DOUBLE_EQ(rate.cpi, rows[i].cpi) << rate.year;
    EXPECT_DOUBLE_EQ(rate.rda, rows[i].rda) << rate.year;
    EXPECT_DOUBLE_EQ(rate.unaudited, rows[i].unaudited) << rate.year;
  }
}

}  // namespace
