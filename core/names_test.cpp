/*
 * Feeds documents of lines through console_of_feed and its traced form. Each test then checks the
 * console text along with the RDA, Audited and Unaudited name lists and maps. The cases cover
 * sorting, the map and parent links, line checks, repeated numbers in short and long tables, a
 * refused second table, an empty table and debug tracing.
 */
#include "core/names.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "core/input_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

// map.at throws for a number with no record, which fails the test rather than yielding null.
Name_Record* named(Name_Map& map, const char* number) { return map.at(pack_asset_id(number)); }

}  // namespace

TEST(Names_Test, FillsSortedListMapAndParents) {
  // The shared name "Mirel Fence" under 69.001.02 and 70.000.00 leaves the console empty, since
  // that note is discarded; the line with an extra field keeps only "Mirel Deck".
  const std::string console = console_of_feed({document_of(
      {"RDA_Names.csv", "RDA_Names:0", "69.000.00:Mirel Pool", "69.001.01:Mirel Deck:ignored", "69.001.02:Mirel Fence",
       "505.000.01:Fees", "505.000.00:Assessments", "100.000.00:Pools", "05.000.00:Landscape",
       "97.000.04:Reserve Study", "60.001.00:Printing ", "60.001.03:Toner", "60.002.01:Paper",
       "70.000.00:Mirel Fence"})});
  EXPECT_EQ(console, "");
  ASSERT_EQ(rda_name_list.size(), 12u);
  EXPECT_EQ(rda_name_map.size(), 12u);
  // Order of packed values, not of text: "05.000.00" comes first and "100.000.00" after
  // "97.000.04".
  const char* const order[] = {"05.000.00", "60.001.00", "60.001.03", "60.002.01", "69.000.00",  "69.001.01",
                               "69.001.02", "70.000.00", "97.000.04", "100.000.00", "505.000.00", "505.000.01"};
  for (std::size_t i = 0; i < rda_name_list.size(); ++i) {
    EXPECT_EQ(rda_name_list[i]->id(), pack_asset_id(order[i])) << i;
    EXPECT_EQ(rda_name_map.at(rda_name_list[i]->id()), rda_name_list[i]) << i;
  }
  EXPECT_EQ(named(rda_name_map, "60.001.00")->name(), "Printing ");
  EXPECT_EQ(named(rda_name_map, "69.001.01")->name(), "Mirel Deck");

  struct Parent {
    const char* number;
    const char* parent;  // null for none
  };
  // Where a record's own subcategory or category is absent, the expected parent is an earlier
  // category: "60.002.01" and "60.001.00" go to "05.000.00", and "97.000.04" to "70.000.00".
  const Parent parents[] = {{"05.000.00", nullptr},        {"60.001.00", "05.000.00"},  {"60.001.03", "60.001.00"},
                            {"60.002.01", "05.000.00"},    {"69.000.00", nullptr},      {"69.001.01", "69.000.00"},
                            {"97.000.04", "70.000.00"},    {"505.000.01", "505.000.00"}};
  for (const Parent& p : parents) {
    SCOPED_TRACE(p.number);
    const Name_Record* parent = named(rda_name_map, p.number)->parent();
    if (p.parent == nullptr)
      EXPECT_EQ(parent, nullptr);
    else
      EXPECT_EQ(parent, named(rda_name_map, p.parent));
  }
}

TEST(Names_Test, ChecksEachLine) {
  struct Case {
    const char* line;
    const char* console;
    bool kept;
  };
  // A blank number or name drops the line with no message. A number with no name field gets one
  // error. A bad number gets the tracking message followed by "Illegal AssetID" for the whole
  // line.
  const Case cases[] = {
      {"", "", false},
      {":Revenues", "", false},
      {"500.000.00:", "", false},
      {"500.000.00::Revenues", "", false},
      {"500.000.00:Revenues:extra", "", true},
      {"500.000.00", "[ERROR] Missing category name for 500.000.00\n", false},
      {"500.000.001:Revenues",
       "[ERROR] Asset tracking number to large for 500.000.001\n"
       "[ERROR] Illegal AssetID for 500.000.001:Revenues\n",
       false},
      {" 50.000.00:Revenues",
       "[ERROR] Asset tracking number malformed - ###.###.## for  50.000.00\n"
       "[ERROR] Illegal AssetID for  50.000.00:Revenues\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(console_of_feed({document_of({"Audited_Names.csv", "Audited_Names:0", c.line})}), c.console);
    EXPECT_EQ(audited_name_list.size(), c.kept ? 1u : 0u);
  }
}

TEST(Names_Test, KeepsFirstRecordOfRepeatedNumber) {
  const std::string console = console_of_feed({document_of({"Unudited_Names.csv", "Unaudited_Names:0",
                                                            "540.000.10:Other Income", "540.000.00:Income",
                                                            "540.000.10:Other Income B"})});
  // Only the later repeat is named, and the summary line follows it.
  EXPECT_EQ(console,
            "[ERROR] Duplicate Asset Number for 540.000.10 Other Income B\n"
            "[ERROR] One or more errors detected processing the Budget Assets.\n");
  ASSERT_EQ(unaudited_name_list.size(), 3u);
  // The sort by number puts 540.000.00 first and keeps the two 540.000.10 records in table order.
  EXPECT_EQ(unaudited_name_list[1]->name(), "Other Income");
  EXPECT_EQ(unaudited_name_list[2]->name(), "Other Income B");
  EXPECT_EQ(unaudited_name_map.size(), 2u);
  EXPECT_EQ(named(unaudited_name_map, "540.000.10"), unaudited_name_list[1]);
}

// Past 16 records the sort is no longer a plain insertion sort, so only a
// stable one keeps repeated numbers in table order here.
TEST(Names_Test, KeepsFirstRecordOfRepeatedNumberInALongTable) {
  const char* const numbers[] = {"890.000.00", "840.002.01", "700.000.00", "640.000.01",
                                 "600.000.00", "505.000.01", "500.000.00", "100.000.00"};
  const char* const rounds[] = {"first", "second", "third"};
  Document table = {"Audited_Names.csv", "Audited_Names:0"};
  for (const char* round : rounds)
    for (const char* number : numbers) table.push_back(std::string(number) + ":" + round);
  const std::string console = console_of_feed({table});

  std::string expected;
  // The list is sorted ascending while numbers is written descending, so messages are expected
  // from the reversed array, "second" then "third" for each number.
  for (auto number = std::rbegin(numbers); number != std::rend(numbers); ++number)
    for (const char* round : {"second", "third"})
      expected += "[ERROR] Duplicate Asset Number for " + std::string(*number) + " " + round + "\n";
  EXPECT_EQ(console, expected + "[ERROR] One or more errors detected processing the Budget Assets.\n");
  ASSERT_EQ(audited_name_list.size(), 24u);
  EXPECT_EQ(audited_name_map.size(), 8u);
  for (std::size_t i = 0; i < audited_name_list.size(); ++i)
    EXPECT_EQ(audited_name_list[i]->name(), rounds[i % 3]) << i;
  for (const char* number : numbers) EXPECT_EQ(named(audited_name_map, number)->name(), "first") << number;
}

TEST(Names_Test, RefusesSecondTableOfAKind) {
  const std::string console = console_of_feed(
      {document_of({"RDA_Names.csv", "RDA_Names:0", "10.000.00:Parking Lot"}),
       document_of({"RDA_Names.csv", "RDA_Names:0", "20.000.00:Roofs"}),
       document_of({"Audited_Names.csv", "Audited_Names:0", "500.000.00:Revenues"})});
  // The refused table's line still shows on the console, and the Audited table after it is read
  // normally.
  EXPECT_EQ(console,
            "[ERROR] Only one name file allowed for Budget data RDA_Names:0\n"
            "[ERROR] Unrecognized File Header = File ignored\n"
            "20.000.00  Roofs            \n");
  ASSERT_EQ(rda_name_list.size(), 1u);
  EXPECT_EQ(rda_name_list[0]->name(), "Parking Lot");
  EXPECT_EQ(audited_name_list.size(), 1u);
}

TEST(Names_Test, EmptyTableLeavesStoreEmpty) {
  const std::string console =
      console_of_feed({document_of({"RDA_Names.csv", "RDA_Names:0", ":"}),
                       document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.00:Parking Lot"})});
  // The ":" line adds no record, so the later budget line finds no name for its number.
  EXPECT_EQ(console, "[ERROR] AssetID not in Name file for 10.000.00:Parking Lot\n");
  EXPECT_TRUE(rda_name_list.empty());
  EXPECT_TRUE(rda_name_map.empty());
}

TEST(Names_Test, TracesWhenDebugIsOn) {
  const std::string console = console_of_traced_feed(
      {document_of({"Audited_Names.csv", "Audited_Names:0", "500.000.00:Revenues", "05.000.00:Landscape"})});
  // Line numbers start at 1 with the header, which is traced with its two fields.
  EXPECT_TRUE(has_line(console, "PROCESS[  1, 3] Audited_Names 0")) << console;
  EXPECT_TRUE(has_line(console, "PROCESS[  2, 3] 500.000.00 Revenues")) << console;
  EXPECT_TRUE(has_line(console, "PROCESS[  3, 3] 05.000.00  Landscape")) << console;
  // The line without a PROCESS head comes from verify_map, which logs each mapped record while
  // debug is on.
  EXPECT_TRUE(has_line(console, "500.000.00 Revenues")) << console;
}
