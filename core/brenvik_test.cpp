/*
 * Tests the driver's header dispatch, its field dump for unknown headers, its debug traces and the
 * duplicate-year gate in front of the reports. Some tests set a line by hand and call
 * `process_line`, and others feed whole documents. Tests that need every tag unknown delete the
 * inputs first and create them again before TearDown deletes them once more.
 */
#include "core/brenvik.h"

#include <gtest/gtest.h>

#include "commands/report_commands.h"
#include "core/audited.h"
#include "core/inflation.h"
#include "core/line_reader.h"
#include "core/logging.h"
#include "core/names.h"
#include "core/rda.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "core/unaudited.h"

namespace {

class Brenvik_Test : public ::testing::Test {
 protected:
  // Every test starts from a prepared feed with the driver and inputs in place.
  void SetUp() override { prepare_feed(); }
  void TearDown() override {
    // The inputs and stores are cleared after each test so the next one starts empty.
    delete_inputs();
    reset_stores();
  }

  // Makes `line` the reader's current line, as the feed does.
  static void set_line(const std::string& line) {
    // Token 0 holds the whole line, as on a fed line, and the split appends the fields after it.
    line_reader->tokens = {line};
    line_reader->split(line, line_reader->tokens);
  }
};

// Each tag hands the reader to its input. Ending the empty document gives it back, with no
// unrecognized message.
TEST_F(Brenvik_Test, DispatchesEveryTagToItsInput) {
  const struct {
    const char* header;
    Callback* input;
  } cases[] = {
      {"RDA_Names:0", rda_names_input},         {"Audited_Names:0", audited_names_input},
      {"Unaudited_Names:0", unaudited_names_input}, {"Inflation:0", inflation_input},
      {"RDA:2000:3.5:::::", rda_input},         {"AUDITED:1999:3.5::", audited_input},
      {"UNAUDITED:2000:3.5", unaudited_input},
  };
  for (const auto& c : cases) {
    Output_Capture capture;
    set_line(c.header);
    driver->process_line();
    EXPECT_EQ(line_reader->callback(), c.input) << c.header;
    // Ending the (empty) document hands the reader back.
    line_reader->callback()->end_file();
    EXPECT_EQ(line_reader->callback(), driver) << c.header;
    EXPECT_EQ(capture.console().find("Unrecognized"), std::string::npos) << c.header;
  }
}

// Tags are case-sensitive, so "audited" and "Audited" are unknown. An empty line still prints the
// first padded field, and a field longer than its width pushes the rest to the right.
TEST_F(Brenvik_Test, UnknownTagsAreReportedWithAFieldDump) {
  const struct {
    const char* line;
    const char* dump;
  } cases[] = {
      {"audited:2001:3.5", "audited    2001             3.5                                  "},
      {"Audited:2001:3.5", "Audited    2001             3.5                                  "},
      {"XYZ:2001:3.5", "XYZ        2001             3.5                                  "},
      {"only", "only       "},
      {"", "           "},
      {"a:b:c:d:e", "a          b                c                                     d e"},
      {"a-very-long-first-field:b", "a-very-long-first-field b                "},
  };
  for (const auto& c : cases) {
    Output_Capture capture;
    set_line(c.line);
    driver->process_line();
    EXPECT_EQ(line_reader->callback(), driver) << c.line;
    const std::string expected = std::string("[ERROR] Unrecognized File Header = File ignored\n") + c.dump + "\n";
    EXPECT_EQ(capture.console(), expected) << c.line;
    EXPECT_EQ(capture.log(), expected) << c.line;
  }
}

// With no inputs, every line of the document, not just its header, is reported with its own dump.
TEST_F(Brenvik_Test, UnknownDocumentIsReportedLineByLineAndSkipped) {
  Output_Capture capture;
  delete_inputs();
  feed_catalogue({document_of({"odd.csv", "ODD:2001:3.5", "1:x", "2:y", "3:z"})});
  const std::string error = "[ERROR] Unrecognized File Header = File ignored\n";
  EXPECT_EQ(capture.console(), error + "ODD        2001             3.5                                  \n" + error + "1          x                \n" + error + "2          y                \n" + error + "3          z                \n");
  EXPECT_EQ(line_reader->callback(), driver);
  create_inputs();
}

// A later line of an unknown document that carries a known tag is taken as
// that input's header: the input gets the rest of the document and its
// end (the map is built there).
TEST_F(Brenvik_Test, UnknownDocumentHandsOverAtAKnownTag) {
  Output_Capture capture;
  delete_inputs();
  // The known tag arrives after the unknown header, and only the unknown header is reported. From
  // that line on, the Audited_Names input takes the reader and receives the rest of the document.
  feed_catalogue({document_of({"odd.csv", "ODD:2001:3.5", "Audited_Names:0", "500.000.00:Revenues",
                               "505.000.00:Assessments"}),
                  document_of({"RDA_Names.csv", "RDA_Names:0", "10.000.00:Parking Lot"})});
  EXPECT_EQ(capture.console(), "[ERROR] Unrecognized File Header = File ignored\n"
                               "ODD        2001             3.5                                  \n");
  ASSERT_EQ(audited_name_list.size(), 2u);
  EXPECT_EQ(audited_name_map.size(), 2u);
  EXPECT_EQ(audited_name_list[1]->name(), "Assessments");
  EXPECT_EQ(rda_name_list.size(), 1u);
  EXPECT_EQ(line_reader->callback(), driver);
  create_inputs();
}

// A document of only its file-name line reaches no `process_line`, so it prints nothing. With
// debug on, only the driver's five trace lines appear.
TEST_F(Brenvik_Test, TracesOnlyWhenDebugging) {
  Output_Capture capture;
  delete_inputs();
  line_reader->read_all({document_of({"odd.csv"})});
  EXPECT_EQ(capture.console(), "");
  debug = true;
  line_reader->read_all({document_of({"odd.csv"})});
  debug = false;
  EXPECT_EQ(capture.console(), "BEGIN\n\nBEGINFILE odd.csv....\nENDFILE\nEND\n");
  create_inputs();
}

// Counts its runs. It lives on the test's stack, so each test clears `report_commands` before the
// command goes out of scope.
class Recording_Command : public Report_Commands {
 public:
  explicit Recording_Command(int* runs) : runs_(runs) {}
  void run() override { ++*runs_; }

 private:
  int* runs_;
};

// An empty audited year list, enough for the year checks.
Asset_List* year_document(int year) {
  return new Asset_List(new std::vector<Asset*>(), "Audited Assets", year, 3);
}

TEST_F(Brenvik_Test, DuplicateYearsStopTheReports) {
  // Sorted, these become 2005, 2005, 2005, 2006. Each 2005 after the first gives one message, two
  // in all, and no report runs.
  for (int year : {2006, 2005, 2005, 2005}) audited_documents->push_back(year_document(year));
  rda_documents->push_back(year_document(2001));
  rda_documents->push_back(year_document(2000));
  int runs = 0;
  Recording_Command command(&runs);
  driver->report_commands.push_back(&command);

  Output_Capture capture;
  driver->run_reports();
  EXPECT_EQ(runs, 0);
  const std::string line = "[ERROR] 2005 is a duplicate year in Audited\n";
  EXPECT_EQ(capture.console(), line + line);
  EXPECT_EQ(capture.log(), line + line);
  // Every list is sorted, the clean one too.
  EXPECT_EQ((*rda_documents)[0]->year(), 2000);
  EXPECT_EQ((*audited_documents)[3]->year(), 2006);

  // Removing the two repeated 2005 lists leaves distinct years, and the command then runs exactly
  // once with no output.
  for (int i : {1, 2}) discard_document((*audited_documents)[i]);
  audited_documents->erase(audited_documents->begin() + 1, audited_documents->begin() + 3);
  capture.clear();
  driver->run_reports();
  driver->report_commands.clear();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(capture.console(), "");
}

// Years are compared with the document before them only: a walk that
// started from a made-up year of -1 took a lone year -1 for a repeat.
TEST_F(Brenvik_Test, ALoneDocumentOfAnyYearIsNoDuplicate) {
  // A year of -1 or 0 stored alone must not count as a repeat.
  for (const char* header : {"AUDITED:-1:3.5::", "AUDITED:0:3.5::"}) {
    SCOPED_TRACE(header);
    delete_inputs();
    prepare_feed();
    Output_Capture capture;
    line_reader->read_all({document_of({"Audited_Names.csv", "Audited_Names:0", "500.000.00:Revenue"}),
                           document_of({"odd.csv::::", header, "500.000.00:Revenue:::"})});
    ASSERT_EQ(audited_documents->size(), 1u);
    int runs = 0;
    Recording_Command command(&runs);
    driver->report_commands.push_back(&command);
    driver->run_reports();
    driver->report_commands.clear();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(capture.console(), "");
  }
}

}  // namespace
