/*
 * Tests the budget input. Each test feeds a names document and a budget through console_of_feed,
 * then checks the console's error lines and what reached unaudited_documents. In the name file,
 * 500.000.00 and 505.001.00 act as headings that need only a name, and the other numbers act as
 * items that need an amount, as the tests' errors show.
 */
#include "core/unaudited.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_test_support.h"
#include "core/stores.h"
#include "core/test_support.h"

namespace {

// These are the only known numbers, so a line numbered 505.000.02 is reported as missing from the
// name file.
Document budget_names() {
  return document_of({"Unudited_Names.csv", "Unaudited_Names:0", "500.000.00:Revenues", "505.000.00:Assessments",
                      "505.000.01:Homeowners Association Fees", "505.001.00:Late Fees", "505.001.01:Late Charges",
                      "840.001.08:Tennis Court Maintenance", "860.000.06:Janitorial"});
}

// A budget of 2000 holding its category heading and one more line.
Document budget_with(const char* line) {
  // The header gives the year 2000 and inflation 3.5, read as 0.035. A kept line makes the
  // document's size 2; a rejected one leaves 1.
  return document_of({"2000_UNAUD.csv::", "UNAUDITED:2000:3.5", "500.000.00:INCOME", line});
}

Unaudited_Asset* asset_at(int document, int index) {
  // Unchecked indexing, so callers assert the sizes first.
  return static_cast<Unaudited_Asset*>((*unaudited_documents)[static_cast<std::size_t>(document)]->at(index));
}

}  // namespace

TEST(Unaudited_Test, ReadsBudgetIntoYearDocument) {
  const std::string console = console_of_feed(
      {budget_names(), document_of({"2000_UNAUD.csv::", "UNAUDITED:2000:3.5", "500.000.00:INCOME",
                                    "505.000.01:Assessment Fees:442500", "505.001.00:Late fees:",
                                    "505.001.01:Late charge:141479.88:ignored", "840.001.08:Tennis:113,004.00",
                                    " 860.000.06 :Janitorial Services :000"})});
  // Every line is accepted: an empty amount on a heading, an extra field after the amount, a
  // comma-grouped amount, and blanks around the number.
  EXPECT_EQ(console, "");
  ASSERT_EQ(unaudited_documents->size(), 1u);
  const Asset_List* year = (*unaudited_documents)[0];
  EXPECT_EQ(year->year(), 2000);
  EXPECT_EQ(year->title, "Unaudited Assets");
  EXPECT_DOUBLE_EQ(year->inflation, 0.035);
  ASSERT_EQ(year->size(), 6);
  EXPECT_EQ(asset_at(0, 0)->input_name(), "INCOME");
  EXPECT_EQ(asset_at(0, 1)->amount(), 442500.0);
  // The standard name comes from the name file, not from the line's "Late fees".
  EXPECT_EQ(asset_at(0, 2)->standard_name(), "Late Fees");
  EXPECT_EQ(asset_at(0, 3)->amount(), 141479.88);
  EXPECT_EQ(asset_at(0, 4)->amount(), 113004.0);
  // The trailing blank of the written name is kept.
  EXPECT_EQ(asset_at(0, 5)->input_name(), "Janitorial Services ");
  EXPECT_EQ(asset_at(0, 5)->id(), pack_asset_id("860.000.06"));
}

TEST(Unaudited_Test, ChecksEachRecordLine) {
  struct Case {
    const char* line;
    const char* console;
    bool kept;
  };
  // Some rejected lines give no console line. A heading keeps whatever follows its name. An
  // overflowing 1e999 and an underflowing 1e-310 are reported as unknown lines. A letter in place
  // of a digit, or a third digit in the last group, gives two errors.
  const Case cases[] = {
      {"840.001.08::Tennis Court Maintenance:500", "", true},
      {"505.001.00::Late fees:", "", true},
      {"840.001.08::Tennis Court Maintenance", "", false},
      {"840.001.08::Tennis:500:", "", false},
      {"840.001.08:::500", "", false},
      {":Tennis:500", "", false},
      {"505.001.00:Late fees", "", true},
      {"505.001.00:Late fees:77", "", true},
      {"505.000.01:Fees:0.0", "", true},
      {"505.000.01:Assessment Fees", "[ERROR] Missing cost for asset 505.000.01:Assessment Fees\n", false},
      {"505.000.01:Assessment Fees:", "[ERROR] Missing cost for asset 505.000.01:Assessment Fees:\n", false},
      {"505.000.01", "[ERROR] Missing cost for asset 505.000.01\n", false},
      {"505.001.00", "[ERROR] Missing category name for 505.001.00\n", false},
      {"505.000.01:Fees:abc", "[ERROR] Unknown line error for 505.000.01:Fees:abc\n", false},
      {"505.000.01:Fees:1e999", "[ERROR] Unknown line error for 505.000.01:Fees:1e999\n", false},
      {"505.000.01:Fees:1e-310", "[ERROR] Unknown line error for 505.000.01:Fees:1e-310\n", false},
      {"505.000.01:Fees:1,000e-400", "[ERROR] Unknown line error for 505.000.01:Fees:1,000e-400\n", false},
      {"505.000.02:Fees:5", "[ERROR] AssetID not in Name file for 505.000.02:Fees:5\n", false},
      {"5O5.000.01:Fees:5",
       "[ERROR] Asset tracking number malformed - ###.###.## for 5O5.000.01\n"
       "[ERROR] Illegal AssetID for 5O5.000.01:Fees:5\n",
       false},
      {"505.000.001:Fees:5",
       "[ERROR] Asset tracking number to large for 505.000.001\n"
       "[ERROR] Illegal AssetID for 505.000.001:Fees:5\n",
       false},
  };
  // Each feed starts from emptied stores, so exactly one document is stored whenever the header
  // and first heading pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(console_of_feed({budget_names(), budget_with(c.line)}), c.console);
    ASSERT_EQ(unaudited_documents->size(), 1u);
    EXPECT_EQ((*unaudited_documents)[0]->size(), c.kept ? 2 : 1);
  }
}

// The doubled colon is read as one: fields 3 and 4 are the name and amount,
// while the whole line stays as written.
TEST(Unaudited_Test, ReadsADoubledColonAsOne) {
  console_of_feed({budget_names(), budget_with("840.001.08::Tennis Court Maintenance:500")});
  ASSERT_EQ((*unaudited_documents)[0]->size(), 2);
  EXPECT_EQ(asset_at(0, 1)->id(), pack_asset_id("840.001.08"));
  EXPECT_EQ(asset_at(0, 1)->input_name(), "Tennis Court Maintenance");
  EXPECT_EQ(asset_at(0, 1)->amount(), 500.0);
}

TEST(Unaudited_Test, HeadingIgnoresItsAmount) {
  console_of_feed({budget_names(), budget_with("505.001.00:Late fees:77")});
  // The heading's 77 is dropped, so its amount stays zero.
  EXPECT_EQ(asset_at(0, 1)->amount(), 0.0);
}

TEST(Unaudited_Test, ChecksTheWholeYear) {
  // The expected report line for the heading: the number, a blank, the standard name padded to 40
  // columns, a blank, and $0.00 right-aligned in 13 columns with a trailing blank.
  const std::string late_fees_line = "505.001.00 Late Fees" + std::string(31, ' ') + " " + "        $0.00 ";
  struct Case {
    Document budget;
    std::string console;
    bool stored;
  };
  // Year 99 is printed right-aligned in four columns as "  99". A header without inflation is
  // reported, yet its year is still stored. A heading may follow an item.
  const Case cases[] = {
      {document_of({"2000_UNAUD.csv::", "UNAUDITED:2000:3.5"}), "[ERROR] Delete data for Unaudited year 2000\n",
       false},
      {document_of({"x.csv::", "UNAUDITED:99:3.5", "505.000.01:Fees:abc"}),
       "[ERROR] Unknown line error for 505.000.01:Fees:abc\n"
       "[ERROR] Delete data for Unaudited year   99\n",
       false},
      {document_of({"x.csv::", "UNAUDITED:2000:3.5", "500.000.00:INCOME", "505.000.01:A:1", "505.000.01:B:2"}),
       "[ERROR] Duplicate Asset Number for 505.000.01 Homeowners Association Fees\n"
       "[ERROR] Delete data for Unaudited year 2000\n",
       false},
      {document_of({"x.csv::", "UNAUDITED:2000:3.5", "505.001.00:Late", "500.000.00:INCOME"}),
       "[ERROR] First asset must be a category: " + late_fees_line + "\n", false},
      {document_of({"x.csv::", "UNAUDITED:2001:", "500.000.00:INCOME", "505.001.00:Late"}),
       "[ERROR] Header missing information for UNAUDITED:2001:\n", true},
      {document_of({"x.csv::", "UNAUDITED:2000:3.5", "500.000.00:INCOME", "860.000.06:J:1", "505.001.00:Late"}), "",
       true},
  };
  for (const Case& c : cases) {
    // The trace names each case by its header and last line.
    SCOPED_TRACE(c.budget[1] + " ... " + c.budget.back());
    EXPECT_EQ(console_of_feed({budget_names(), c.budget}), c.console);
    EXPECT_EQ(unaudited_documents->size(), c.stored ? 1u : 0u);
  }
}

TEST(Unaudited_Test, TracesWhenDebugIsOn) {
  const std::string console = console_of_traced_feed({budget_names(), budget_with("505.000.01:Fees:5")});
  // The year is printed unpadded because 2000 already fills four columns.
  EXPECT_TRUE(has_line(console, "PROCESS[  2, 3]  500.000.00:INCOME")) << console;
  EXPECT_TRUE(has_line(console, "Unaudited 2000 ENDFILE")) << console;
}
