/*
 * Feeds the RDA reader a name catalogue and one reserve-study year, then checks what reached
 * rda_documents and what the console and log received. Study lines are colon-separated: number,
 * category, name, remaining life, useful life, cost, fully funded and assigned value. The cases
 * cover the roll-up of item amounts into headings, the per-field checks, the doubled colon,
 * refusal of a whole year, and tracing.
 */
#include "core/rda.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

// Every study number must appear here, or its line is refused as not in the Name file.
Document reserve_names() {
  return document_of({"RDA_Names.csv", "RDA_Names:0", "05.000.00:Landscape", "10.000.00:Parking Lot",
                      "10.000.01:Asphalt Seal", "10.000.02:Asphalt Overlay", "20.000.00:Roofs",
                      "20.001.00:Clubhouse Roofs", "20.001.01:Clubhouse Tile", "40.000.07:Wrought Iron Fence",
                      "65.000.00:Main Pool", "65.001.00:Main Pool", "69.001.01:Mirel Pool Deck", "95.000.00:Misc",
                      "95.002.01:Signs", "97.000.02:Reserve Study"});
}

// A reserve study of 2000 holding its first heading and one more line.
Document study_with(const char* line) {
  // The header gives year 2000 and inflation 3.5; with the 10.000.00 heading first, a kept line
  // becomes entry 1.
  return document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.00:Parking Lot", line});
}

// Indexes the first stored year without a bound check, so callers assert that a year was stored
// first.
RDA_Asset* entry_at(int index) { return static_cast<RDA_Asset*>((*rda_documents)[0]->at(index)); }

}  // namespace

TEST(RDA_Test, ReadsStudyAndRollsItemsIntoHeadings) {
  const std::string console = console_of_feed(
      {reserve_names(),
       document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.00:Parking Lot",
                    "10.000.01:Parking:Exterior, Parking Lot :5:20:1541.83:1000:500",
                    "10.000.02:Parking:Overlay: 10 :25:141938.1:0:0:ignored", "20.000.00:Roofs::::::",
                    "20.001.00:Roofs:  : : : : :", "20.001.01:Roofs:Wrought Iron  Clubhouse:3:30:1,266:100:50",
                    "40.000.07:Fencing:Wrought Iron, Fence Extn:94:99:0::0", "65.000.00:Pool::::::",
                    "65.001.00:Main Pool::::::", "69.001.01:Pool:Mirel Pool Deck:2:15:3000:200:100",
                    "95.002.01:::::::", "95.000.00:Misc::::::", "95.002.01:Misc:Signs:1:10:21623.6:2162.00:0",
                    "97.000.02:Misc::::::"})});
  // No messages: the blank-field 95.002.01 line is skipped silently, and since it is never stored
  // it is no duplicate of the later 95.002.01.
  EXPECT_EQ(console, "");
  ASSERT_EQ(rda_documents->size(), 1u);
  const Asset_List* year = (*rda_documents)[0];
  EXPECT_EQ(year->title, "RDA Assets");
  EXPECT_DOUBLE_EQ(year->inflation, 0.035);
  // Thirteen entries, one for every line except that skipped one; the six counted items are the
  // lines read with amounts.
  ASSERT_EQ(year->size(), 13);
  EXPECT_EQ(year->item_count, 6);
  // The name is kept as written, trailing blank and comma included, while the value fields are
  // trimmed.
  EXPECT_EQ(entry_at(1)->input_name(), "Exterior, Parking Lot ");
  EXPECT_EQ(entry_at(1)->cost(), 1541.83);  // the double of the text, not a widened float
  // The blanks around 10 are trimmed before it is read, and the thousands comma in 1,266 is
  // accepted.
  EXPECT_EQ(entry_at(2)->remaining_life(), 10.0);
  EXPECT_EQ(entry_at(2)->cost(), 141938.1);
  EXPECT_EQ(entry_at(5)->input_name(), "Wrought Iron  Clubhouse");
  EXPECT_EQ(entry_at(5)->cost(), 1266.0);
  // Its empty fully funded field reads as zero, and a useful life of 99 leaves its amounts
  // unchecked.
  EXPECT_EQ(entry_at(6)->amounts(), Cost_Triple(0, 0, 0));
  EXPECT_EQ(entry_at(11)->cost(), 21623.6);
  EXPECT_EQ(entry_at(11)->fully_funded_value(), 2162.0);

  // 10.000.00 sums items 1 and 2: both costs, fully funded 1000 + 0 and assigned 500 + 0.
  EXPECT_EQ(entry_at(0)->amounts(), Cost_Triple(1541.83 + 141938.1, 1000, 500));
  EXPECT_EQ(entry_at(3)->amounts(), Cost_Triple(1266, 100, 50));  // the unfunded fence adds zeros
  EXPECT_EQ(entry_at(4)->amounts(), Cost_Triple(0, 0, 0));        // a subcategory heading keeps zeros
  EXPECT_EQ(entry_at(4)->category(), "Roofs");
  // Only category entries end a sum, so the 65.001.00 subheading between them lets the Deck item
  // through to entry 7.
  EXPECT_EQ(entry_at(7)->amounts(), Cost_Triple(3000, 200, 100));  // 69.001.01 counts for 65.000.00
  EXPECT_EQ(entry_at(8)->amounts(), Cost_Triple(0, 0, 0));
  // 95.000.00 gets the Signs item alone; the 97.000.02 heading line after it adds no amounts.
  EXPECT_EQ(entry_at(10)->amounts(), Cost_Triple(21623.6, 2162, 0));
  EXPECT_EQ(entry_at(12)->input_name(), "Misc");  // a heading line with an item number
}

// An item line with a category number arrives with a cost: it keeps its own
// amounts, and the headings after it still get their sums.
TEST(RDA_Test, HeadingWithOwnCostKeepsItAndRollUpGoesOn) {
  console_of_feed({reserve_names(),
                   document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.00:Parking Lot",
                                "10.000.01:P:Seal:5:20:100:10:1", "20.000.00:Roofs:Roof line:5:20:700:70:7",
                                "20.001.01:Roofs:Tile:3:30:50:5:0", "65.000.00:Pool",
                                "69.001.01:Pool:Deck:2:15:300:30:3", "95.000.00:Misc:Misc line:1:10:40:4:0",
                                "95.002.01:Misc:Signs:1:10:5:0:0"})});
  ASSERT_EQ(rda_documents->size(), 1u);
  // The first heading takes only the Seal item, because 20.000.00 ends its sum.
  EXPECT_EQ(entry_at(0)->amounts(), Cost_Triple(100, 10, 1));
  // 20.000.00 arrived with a cost of 700, so close_heading leaves it as it is and the Tile item's
  // 50, 5, 0 is summed into nothing.
  EXPECT_EQ(entry_at(2)->amounts(), Cost_Triple(700, 70, 7));
  // 65.000.00, written with only its category, still collects the Deck item's 300, 30, 3.
  EXPECT_EQ(entry_at(4)->amounts(), Cost_Triple(300, 30, 3));
  // 95.000.00 keeps 40, not 45, because the Signs item's 5 is dropped the same way.
  EXPECT_EQ(entry_at(6)->amounts(), Cost_Triple(40, 4, 0));
}

TEST(RDA_Test, ChecksEachRecordLine) {
  struct Case {
    const char* line;
    std::string console;
    bool kept;
  };
  // The field dump that follows a short line's error when debug is off, padded into columns.
  const std::string dump = "10.000.01  Parking          Seal" + std::string(32, ' ') + "  5 20 1 1";
  // A useful life of 90 or more lifts the amount checks, so cost -1 passes at 90 but fails at
  // 89.5. A remaining life of 0 lifts the useful-life range check but not its read, so 0:0 is kept
  // while 0:1e999 fails. A blank field reads as zero. 1e-400 is refused rather than read as zero,
  // and abc fails even at a useful life of 99. A doubled colon is kept only with nine fields as
  // written; with eight or ten the line is dropped without a message.
  const Case cases[] = {
      {"10.000.01:Parking:Seal:0:0:1:1:1", "", true},
      {"10.000.01:Parking:Seal:5:20:900000:0:0", "", true},
      {"10.000.01:Parking:Seal:5:99:-1:0:0", "", true},
      // From a useful life of 90 on, the amounts go unchecked.
      {"10.000.01:Parking:Seal:5:90:-1:0:0", "", true},
      {"10.000.01:Parking:Seal:5:89.5:-1:0:0",
       "[ERROR] Cost not valid for 10.000.01:Parking:Seal:5:89.5:-1:0:0\n"
       "     10.000.01:Parking:Seal:5:89.5:-1:0:0\n",
       false},
      {"10.000.01:Parking:Seal:5:20:1: :1", "", true},
      {"10.000.01:Parking:Seal:5:20:1:1:1:extra", "", true},
      {"10.000.01::Parking:Seal:5:20:1:1:1", "", true},
      {"10.000.01::Parking:Seal:5:20:1:1", "", false},
      {"10.000.01::Parking:Seal:5:20:1:1:1:extra", "", false},
      {"10.000.01:Parking:Seal:100:20:1:1:1",
       "[ERROR] Remaining life not valid for 10.000.01:Parking:Seal:100:20:1:1:1\n"
       "     10.000.01:Parking:Seal:100:20:1:1:1\n",
       false},
      {"10.000.01:Parking:Seal:120:0:1:1:1",
       "[ERROR] Remaining life not valid for 10.000.01:Parking:Seal:120:0:1:1:1\n"
       "[ERROR] Useful life not valid for 10.000.01:Parking:Seal:120:0:1:1:1\n"
       "     10.000.01:Parking:Seal:120:0:1:1:1\n",
       false},
      {"10.000.01:Parking:Seal:5:20:900000.5:-1:900001",
       "[ERROR] Cost not valid for 10.000.01:Parking:Seal:5:20:900000.5:-1:900001\n"
       "[ERROR] Fully funded value not valid for 10.000.01:Parking:Seal:5:20:900000.5:-1:900001\n"
       "[ERROR] Assigned value not valid for 10.000.01:Parking:Seal:5:20:900000.5:-1:900001\n"
       "     10.000.01:Parking:Seal:5:20:900000.5:-1:900001\n",
       false},
      {"10.000.01:Parking:Seal:x:20:1:1:1",
       "[ERROR] Remaining life not valid for 10.000.01:Parking:Seal:x:20:1:1:1\n"
       "     10.000.01:Parking:Seal:x:20:1:1:1\n",
       false},
      {"10.000.01:Parking:Seal:5:20:1e-400:1:1",
       "[ERROR] Cost not valid for 10.000.01:Parking:Seal:5:20:1e-400:1:1\n"
       "     10.000.01:Parking:Seal:5:20:1e-400:1:1\n",
       false},
      {"10.000.01:Parking:Seal:0:1e999:1:1:1",
       "[ERROR] Useful life not valid for 10.000.01:Parking:Seal:0:1e999:1:1:1\n"
       "     10.000.01:Parking:Seal:0:1e999:1:1:1\n",
       false},
      {"10.000.01:Parking:Seal:5:99:abc:1:1",
       "[ERROR] Cost not valid for 10.000.01:Parking:Seal:5:99:abc:1:1\n"
       "     10.000.01:Parking:Seal:5:99:abc:1:1\n",
       false},
      {"10.000.01:Parking:Seal:5:20:1:1",
       "[ERROR] Not enough items in input line: [need, have] for [9, 8] 10.000.01:Parking:Seal:5:20:1:1\n" + dump +
           "\n",
       false},
      {" 10.000.01:Parking:Seal:5:20:1:1:1",
       "[ERROR] Asset tracking number malformed - ###.###.## for  10.000.01\n"
       "[ERROR] Illegal AssetID for  10.000.01:Parking:Seal:5:20:1:1:1\n",
       false},
      {"99.000.01:X:Y:1:1:1:1:1", "[ERROR] AssetID not in Name file for 99.000.01:X:Y:1:1:1:1:1\n", false},
      {"95.002.01:::::::", "", false},
      {"10.000.01", "", true},  // no category text: a heading without one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Output_Capture capture;
    feed_catalogue({reserve_names(), study_with(c.line)});
    // The console and the log receive the same text, so one expectation string checks both.
    EXPECT_EQ(capture.console(), c.console);
    EXPECT_EQ(capture.log(), c.console);
    ASSERT_EQ(rda_documents->size(), 1u);
    // Two entries are the heading and the line; one entry means the line was refused while the
    // year itself is still stored.
    EXPECT_EQ((*rda_documents)[0]->size(), c.kept ? 2 : 1);
  }
}

// The doubled colon is read as one: category, name, lives and amounts
// follow it, and an error names the line as written.
TEST(RDA_Test, ReadsADoubledColonAsOne) {
  // Nine fields as written: once the empty one is joined away, category, name, lives and amounts
  // sit where a plain line has them.
  EXPECT_EQ(console_of_feed({reserve_names(), study_with("10.000.01::Parking:Seal:5:20:1541.83:1000:500")}), "");
  ASSERT_EQ((*rda_documents)[0]->size(), 2);
  EXPECT_EQ(entry_at(1)->category(), "Parking");
  EXPECT_EQ(entry_at(1)->input_name(), "Seal");
  EXPECT_EQ(entry_at(1)->remaining_life(), 5.0);
  EXPECT_EQ(entry_at(1)->useful_life(), 20.0);
  EXPECT_EQ(entry_at(1)->amounts(), Cost_Triple(1541.83, 1000, 500));
  EXPECT_EQ(console_of_feed({reserve_names(), study_with("10.000.01::Parking:Seal:100:20:1:1:1")}),
            "[ERROR] Remaining life not valid for 10.000.01::Parking:Seal:100:20:1:1:1\n"
            "     10.000.01::Parking:Seal:100:20:1:1:1\n");
}

TEST(RDA_Test, ChecksTheWholeYear) {
  struct Case {
    Document study;
    std::string console;
  };
  // Each year is refused whole: one with no entries, one whose only line was refused, one holding
  // 05.000.00 and 5.000.00 (both name one entry, reported as 005.000.00), and two that open with a
  // subheading or an item.
  const Case cases[] = {
      {document_of({"2000_RDA.csv", "RDA:2000:3.5:::::"}), ""},
      {document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.01:Parking:Seal:x:20:1:1:1"}),
       "[ERROR] Remaining life not valid for 10.000.01:Parking:Seal:x:20:1:1:1\n"
       "     10.000.01:Parking:Seal:x:20:1:1:1\n"},
      {document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "05.000.00:Landscape", "5.000.00:Landscape"}),
       "[ERROR] Duplicate Asset Number for 005.000.00 Landscape\n"},
      {document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "65.001.00:Main Pool::::::", "65.000.00:Pool"}),
       "[ERROR] First asset must be a category: Main Pool\n"},
      {document_of({"2000_RDA.csv", "RDA:2000:3.5:::::", "10.000.01:Parking:Seal:5:20:1:1:1", "10.000.00:Lot"}),
       "[ERROR] First asset must be a category: Seal\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.study.back());
    EXPECT_EQ(console_of_feed({reserve_names(), c.study}), c.console);
    // A refused year is never stored, even the header-only one that prints nothing.
    EXPECT_TRUE(rda_documents->empty());
  }
}

TEST(RDA_Test, TracesWhenDebugIsOn) {
  const std::string console =
      console_of_traced_feed({reserve_names(), study_with("10.000.01:Parking:Seal:5:20:1:1:1")});
  // With debug on, each line is traced under the PROCESS[ prefix before it is checked, and
  // end_file logs RDA ENDFILE.
  EXPECT_TRUE(has_line(console, "PROCESS[  3, 9]  10.000.01:Parking:Seal:5:20:1:1:1")) << console;
  EXPECT_TRUE(has_line(console, "RDA ENDFILE")) << console;
}
