/*
 * Checks input_files: its 76 documents, their order, their first two lines and their line counts.
 * It also checks that feeding it through feed_catalogue writes nothing and fills every store.
 * Positions are described as runs of one kind, either a single table or 24 consecutive years, so
 * each position's expected file name and header tag can be computed. The feeding test resets the
 * stores when it ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "documents/budget/document_test_support.h"
#include "documents/budget/embedded_document.h"

namespace {

using document_text::fields_of;

// Line 0 and header tag of every position; yearly kinds come in runs of 24.
struct Kind_Run {
  std::size_t first;
  std::size_t count;
  int first_year;  // 0 for a table
  const char* line0;  // for a yearly kind: what follows the year
  // The expected first field of the document's header line.
  const char* tag;
};

// Runs cover positions 0 to 75 without gaps: tables at 0, 1, 26 and 51, and years at 2-25, 27-50
// and 52-75. Each line0 text must match the documents exactly as written.
const Kind_Run runs[] = {
    {0, 1, 0, "Inflation_Rate.csv", "Inflation"},
    {1, 1, 0, "RDA_Names.csv", "RDA_Names"},
    {2, 24, 2000, "_RDA.csv", "RDA"},
    {26, 1, 0, "Unudited_Names.csv", "Unaudited_Names"},
    {27, 24, 2000, "_UNAUD.csv::", "UNAUDITED"},
    {51, 1, 0, "Audited_Names.csv", "Audited_Names"},
    {52, 24, 1999, "_Audited.csv::::", "AUDITED"},
};

TEST(Catalogue_Test, HoldsEveryDocumentInFeedOrder) {
  ASSERT_EQ(input_files.size(), 76u);
  for (const Kind_Run& run : runs) {
    for (std::size_t i = 0; i < run.count; ++i) {
      const std::size_t position = run.first + i;
      const Document& document = input_files[position];
      ASSERT_GE(document.size(), 2u) << "position " << position;
      std::string line0 = run.line0;
      // For a yearly run the year is first_year + i. Position 72 lies in the audit run at i = 20,
      // which gives 2019_Audited.csv::::.
      if (run.first_year != 0) line0 = std::to_string(run.first_year + static_cast<int>(i)) + line0;
      EXPECT_EQ(document[0], line0) << "position " << position;
      const std::vector<std::string> header = fields_of(document[1]);
      EXPECT_EQ(header[0], run.tag) << "position " << position;
      if (run.first_year != 0) {
        // Only yearly documents are checked for their year in the second header field; at() throws
        // if that field is missing.
        EXPECT_EQ(header.at(1), std::to_string(run.first_year + static_cast<int>(i))) << "position " << position;
      }
    }
  }
}

TEST(Catalogue_Test, CountsDocumentsByHeaderTag) {
  std::map<std::string, int> counts;
  // at(1) throws on a one-line document, failing the test rather than reading past it.
  for (const Document& document : input_files) ++counts[fields_of(document.at(1))[0]];
  const std::map<std::string, int> expected = {
      {"Inflation", 1}, {"RDA_Names", 1}, {"Unaudited_Names", 1}, {"Audited_Names", 1},
      {"RDA", 24},      {"UNAUDITED", 24}, {"AUDITED", 24},
  };
  EXPECT_EQ(counts, expected);
}

TEST(Catalogue_Test, FeedsTheInflationTableFirstAndTheLastAuditLast) {
  ASSERT_FALSE(input_files.empty());
  EXPECT_EQ(input_files.front().at(0), "Inflation_Rate.csv");
  EXPECT_EQ(input_files.back().at(0), "2022_Audited.csv::::");
}

// The tables and the audits: each global, where the catalogue holds its copy,
// and its stated number of lines.
TEST(Catalogue_Test, CopiesTheTablesAndAuditsWithTheirLineCounts) {
  const struct {
    const char* name;
    const Embedded_Document* document;
    std::size_t position;
    std::size_t lines;
  } cases[] = {
      {"inflation_rate_csv", &inflation_rate_csv, 0, 26},
      {"rda_names_csv", &rda_names_csv, 1, 267},
      {"unaudited_names_csv", &unaudited_names_csv, 26, 160},
      {"audited_names_csv", &audited_names_csv, 51, 86},
      {"audited_1999", &audited_1999, 52, 27}, {"audited_2000", &audited_2000, 53, 27},
      {"audited_2001", &audited_2001, 54, 22}, {"audited_2002", &audited_2002, 55, 22},
      {"audited_2003", &audited_2003, 56, 22}, {"audited_2004", &audited_2004, 57, 22},
      {"audited_2005", &audited_2005, 58, 23}, {"audited_2006", &audited_2006, 59, 24},
      {"audited_2007", &audited_2007, 60, 23}, {"audited_2008", &audited_2008, 61, 22},
      {"audited_2009", &audited_2009, 62, 22}, {"audited_2010", &audited_2010, 63, 21},
      {"audited_2011", &audited_2011, 64, 31}, {"audited_2012", &audited_2012, 65, 30},
      {"audited_2013", &audited_2013, 66, 29}, {"audited_2014", &audited_2014, 67, 32},
      {"audited_2015", &audited_2015, 68, 34}, {"audited_2016", &audited_2016, 69, 31},
      {"audited_2017", &audited_2017, 70, 30}, {"audited_2018", &audited_2018, 71, 30},
      {"audited_2019", &audited_2019, 72, 31}, {"audited_2020", &audited_2020, 73, 29},
      {"audited_2021", &audited_2021, 74, 28}, {"audited_2022", &audited_2022, 75, 29},
  };
  ASSERT_EQ(input_files.size(), 76u);
  std::size_t audited_lines = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(c.document->line_count, c.lines) << c.name;
    // Built the same way build_catalogue builds its copy, so equality means the catalogue holds
    // the same lines in the same order.
    const Document copy(c.document->lines, c.document->lines + c.document->line_count);
    EXPECT_EQ(input_files[c.position], copy) << c.name;
    // Positions 52 and up are the 24 audits; their line counts add to 641.
    if (c.position >= 52) audited_lines += c.lines;
  }
  EXPECT_EQ(audited_lines, 641u);
}

// The program's own feed: every document is read without a single message,
// and every store ends up complete.
TEST(Catalogue_Test, FeedsEveryDocumentWithoutAMessage) {
  Output_Capture capture;
  feed_catalogue(input_files);
  EXPECT_EQ(capture.console(), "");
  EXPECT_EQ(capture.log(), "");
  // Each store ends two short of its table's lines. The 26 inflation lines give 24 rates, and name
  // tables of 267, 160 and 86 lines give 265, 158 and 84 names.
  EXPECT_EQ(inflation_rates.size(), 24u);
  EXPECT_EQ(rda_name_list.size(), 265u);
  EXPECT_EQ(unaudited_name_list.size(), 158u);
  EXPECT_EQ(audited_name_list.size(), 84u);
  EXPECT_EQ(rda_documents->size(), 24u);
  EXPECT_EQ(unaudited_documents->size(), 24u);
  EXPECT_EQ(audited_documents->size(), 24u);
  // Every check above is an EXPECT, so the stores are cleared here even when one of them fails,
  // keeping later tests independent.
  reset_stores();
}

}  // namespace
