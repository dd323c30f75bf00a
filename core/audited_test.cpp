/*
 * Feeds an audited name table and then one audited statement through the line reader, and checks
 * both the console text and the year documents left in `audited_documents`. Each case builds its
 * documents as plain lines: the file-name line, the header and then the record lines. The loops
 * expect exactly one stored year per feed, so they rely on every feed starting from empty stores.
 * `asset_at` reads the stored entries back as audited assets to compare names and amount triples.
 */
#include "core/audited.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

// The name table every statement is checked against; a statement number missing here is reported
// as not in the name file.
Document audited_names() {
  return document_of({"Audited_Names.csv", "Audited_Names:0", "500.000.00:Revenues", "505.000.00:Assessments",
                      "505.000.01:Homeowners Association Fees", "550.000.03:Interest", "560.000.01:Transfers",
                      "840.001.00:Repairs", "860.000.01:Water"});
}

// A statement of 1999 holding its category line and one more line.
Document statement_with(const char* line) {
  // The header gives the year and 3.5, which is stored as an inflation of 0.035. The category line
  // comes first so that `end_file` keeps the year, and the given line is the second entry.
  return document_of({"1999_Audited.csv::::", "AUDITED:1999:3.5::", "500.000.00:Revenue:::", line});
}

// Only valid after a feed stored a year, because it indexes the first document without a check.
Audited_Asset* asset_at(int index) { return static_cast<Audited_Asset*>((*audited_documents)[0]->at(index)); }

}  // namespace

// The name keeps its trailing space, while spaces around the number are trimmed. "113,004.00"
// reads as 113004, and a sixth field is ignored. An empty operating fund reads as 0, as in the
// 6518 line, and a category line needs only a name.
TEST(Audited_Test, ReadsStatementIntoYearDocument) {
  const std::string console = console_of_feed(
      {audited_names(),
       document_of({"1999_Audited.csv::::", "AUDITED:1999:3.5::", "500.000.00:Revenues :::",
                    "505.000.01:Member assessments:442500::442500", "550.000.03:Interest::6518:6518",
                    "560.000.01:(less) transfer to reserves for major repairs and replacements :-58777::-58777",
                    "840.001.00:Repairs:22220::22220", " 860.000.01 :Water:113,004.00:0:113,004.00:extra",
                    "505.000.00:Assessments"})});
  EXPECT_EQ(console, "");
  ASSERT_EQ(audited_documents->size(), 1u);
  const Asset_List* year = (*audited_documents)[0];
  EXPECT_EQ(year->year(), 1999);
  EXPECT_EQ(year->title, "Audited Assets");
  EXPECT_DOUBLE_EQ(year->inflation, 0.035);
  ASSERT_EQ(year->size(), 7);
  EXPECT_EQ(asset_at(0)->input_name(), "Revenues ");
  EXPECT_EQ(asset_at(1)->amounts(), Cost_Triple(442500, 0, 442500));
  EXPECT_EQ(asset_at(2)->amounts(), Cost_Triple(0, 6518, 6518));
  EXPECT_EQ(asset_at(3)->input_name(), "(less) transfer to reserves for major repairs and replacements ");
  EXPECT_EQ(asset_at(3)->amounts(), Cost_Triple(-58777, 0, -58777));
  EXPECT_EQ(asset_at(4)->amounts(), Cost_Triple(22220, 0, 22220));
  EXPECT_EQ(asset_at(5)->amounts(), Cost_Triple(113004, 0, 113004));
  EXPECT_EQ(asset_at(6)->input_name(), "Assessments");
}

// Each line follows the statement's category line. `kept` means the year ends with two entries,
// and dropped lines leave only the category.
TEST(Audited_Test, ChecksEachRecordLine) {
  struct Case {
    const char* line;
    const char* console;
    bool kept;
  };
  // Lines with a blank number or name are dropped without a message. 1001/1000 rounds to the same
  // double as 1.001, so it sits on the band edge and is kept, and 999/1000 is kept the same way.
  // 998 gives 0.998 and 1002 gives 1.002, so both are rejected. 0/0 is NaN and passes, while 5/0
  // is infinite and fails. Overflow (1e999) and the tiny values 1e-400 and 4e-320 are reported as
  // illegal numbers, one message per field. A malformed number gets the check's own message before
  // the illegal-AssetID line.
  const Case cases[] = {
      {":Water:1::1", "", false},
      {"505.000.01::1::1", "", false},
      {"505.000.01::M:1::1", "", true},
      {"505.000.01::M:1::1:", "", false},
      {"505.000.01:::1::1", "", false},
      {"505.000.01:M:1001::1000", "", true},
      {"505.000.01:M:999::1000", "", true},
      {"505.000.01:M:900:99:1000", "", true},
      {"505.000.01:M:998::1000",
       "[ERROR] Total != Operating Fund + Replacement Fund for 505.000.01:M:998::1000\n", false},
      {"505.000.01:M:0:0:0", "", true},
      {"505.000.01:M:::0", "", true},
      {"505.000.01:M:1002::1000",
       "[ERROR] Total != Operating Fund + Replacement Fund for 505.000.01:M:1002::1000\n", false},
      {"505.000.01:M:5::0", "[ERROR] Total != Operating Fund + Replacement Fund for 505.000.01:M:5::0\n", false},
      {"840.001.00:Repairs:::", "[ERROR] Missing Total for 840.001.00:Repairs:::\n", false},
      {"505.000.01:Member assessments:442500",
       "[ERROR] Not enough items in input line: [need, have] for [6, 4] 505.000.01:Member assessments:442500\n",
       false},
      {"505.000.01:Member assessments:442500:",
       "[ERROR] Not enough items in input line: [need, have] for [6, 5] 505.000.01:Member assessments:442500:\n",
       false},
      {"505.000.01:M:a:b:c",
       "[ERROR] Illegal Operating Fund floating point number for 505.000.01:M:a:b:c\n"
       "[ERROR] Illegal Replacement Fund floating point number for 505.000.01:M:a:b:c\n"
       "[ERROR] Illegal Total floating point number for 505.000.01:M:a:b:c\n",
       false},
      {"505.000.01:M:1e999::1", "[ERROR] Illegal Operating Fund floating point number for 505.000.01:M:1e999::1\n",
       false},
      {"505.000.01:M:1e-400:4e-320:1",
       "[ERROR] Illegal Operating Fund floating point number for 505.000.01:M:1e-400:4e-320:1\n"
       "[ERROR] Illegal Replacement Fund floating point number for 505.000.01:M:1e-400:4e-320:1\n",
       false},
      {"500.000.00", "[ERROR] Missing category name for 500.000.00\n", false},
      {"50.000.00:Revenue:::", "[ERROR] AssetID not in Name file for 50.000.00:Revenue:::\n", false},
      {"505.000.0a:M:1::1",
       "[ERROR] Asset tracking number malformed - ###.###.## for 505.000.0a\n"
       "[ERROR] Illegal AssetID for 505.000.0a:M:1::1\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The statement line is quoted back exactly as it was fed in, which is why the expected
    // console text contains it verbatim.
    EXPECT_EQ(console_of_feed({audited_names(), statement_with(c.line)}), c.console);
    ASSERT_EQ(audited_documents->size(), 1u);
    EXPECT_EQ((*audited_documents)[0]->size(), c.kept ? 2 : 1);
  }
}

// The doubled colon is read as one: the name and the three amounts follow
// it, and a total that is not the sum of the funds is still reported with
// the line as written.
TEST(Audited_Test, ReadsADoubledColonAsOne) {
  // The doubled colon before the name is joined, so the name and amounts land in fields 2 to 5.
  EXPECT_EQ(console_of_feed({audited_names(), statement_with("860.000.01::Water:113,004.00:0:113,004.00")}), "");
  ASSERT_EQ((*audited_documents)[0]->size(), 2);
  EXPECT_EQ(asset_at(1)->input_name(), "Water");
  EXPECT_EQ(asset_at(1)->amounts(), Cost_Triple(113004, 0, 113004));
  // The message repeats the line as written, with the doubled colon still in it.
  EXPECT_EQ(console_of_feed({audited_names(), statement_with("860.000.01::Water:5::1")}),
            "[ERROR] Total != Operating Fund + Replacement Fund for 860.000.01::Water:5::1\n");
}

// Whole-year checks run in `end_file`. An empty year is deleted. The first-entry message names the
// record from the name table, not the line's own name. Duplicates are checked first, so a year
// that also starts with a non-category line only gets duplicate messages. Three lines with one
// number give two messages. A header missing its inflation is reported, but the year is still
// stored.
TEST(Audited_Test, ChecksTheWholeYear) {
  struct Case {
    Document statement;
    std::string console;
    bool stored;
  };
  const Case cases[] = {
      {document_of({"2011_Audited.csv::::", "AUDITED:2011:2::"}), "[ERROR] Delete data for Audited year 2011\n",
       false},
      {document_of({"x.csv::::", "AUDITED:2011:2::", "505.000.01:Member assessments:442500::442500",
                    "500.000.00:Revenue:::"}),
       "[ERROR] First asset must be a category: 505.000.01 Homeowners Association Fees\n"
       "[ERROR] Delete data for Audited year 2011\n",
       false},
      {document_of({"x.csv::::", "AUDITED:2011:2::", "500.000.00:Revenue:::", "860.000.01:W:1::1",
                    "860.000.01:W:2::2"}),
       "[ERROR] Duplicate Asset Number for 860.000.01\n"
       "[ERROR] Delete data for Audited year 2011\n",
       false},
      {document_of({"x.csv::::", "AUDITED:2011:2::", "860.000.01:W:1::1", "500.000.00:Revenue:::",
                    "860.000.01:W:2::2", "860.000.01:W:3::3"}),
       "[ERROR] Duplicate Asset Number for 860.000.01\n"
       "[ERROR] Duplicate Asset Number for 860.000.01\n"
       "[ERROR] Delete data for Audited year 2011\n",
       false},
      {document_of({"x.csv::::", "AUDITED:2003::", "500.000.00:Revenue:::"}),
       "[ERROR] Header missing information for AUDITED:2003::\n", true},
  };
  for (const Case& c : cases) {
    // The trace shows the header and the last line, which tell the cases apart.
    SCOPED_TRACE(c.statement[1] + " ... " + c.statement.back());
    EXPECT_EQ(console_of_feed({audited_names(), c.statement}), c.console);
    EXPECT_EQ(audited_documents->size(), c.stored ? 1u : 0u);
  }
}

// The header goes to `start`, so the first PROCESS trace is the category line.
TEST(Audited_Test, TracesWhenDebugIsOn) {
  const std::string console = console_of_traced_feed({audited_names(), statement_with("860.000.01:W:1::1")});
  EXPECT_TRUE(has_line(console, "PROCESS[  2, 6]  500.000.00:Revenue:::")) << console;
  EXPECT_TRUE(has_line(console, "Audited ENDFILE")) << console;
}
