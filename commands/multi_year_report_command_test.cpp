/*
 * Drives Multi_Year_Report_Command through its settings and checks the files written under
 * VEK_Reports, the console and log lines captured, and how often the report was finished. The
 * reports are Audited_Report, built over documents the fixture adds, or Fake_Report, whose years,
 * lines and failures a test sets. The settings are static on Report_Commands and OReport and
 * outlive a test, so SetUp and TearDown reset them and the stores around each test. Failures are
 * staged with a plain file or a folder in a report file's path, a file-size limit, a log buffer
 * that fills, and a report that throws for one year.
 */
#include "commands/multi_year_report_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/logging.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/raw_reports.h"
#include "reports/report_test_support.h"

namespace fs = std::filesystem;

namespace {

class Multi_Year_Test : public ::testing::Test {
 protected:
  // Stores and settings are reset before names and documents are added, so nothing left by an
  // earlier test reaches these reports.
  void SetUp() override {
    reset_stores();
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    add_names(audited_name_list, audited_name_map,
              {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Fees", "505.000.02:Late fees",
               "600.000.00:Expenses", "860.000.00:Utilities", "860.000.01:Electricity"});
    // The documents added for 2001 and 2002 come out as report years 2000 and 2001, as the file
    // names the tests expect show.
    add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "505.000.02:Late:12.5::12.5",
                            "600.000.00:Expenses", "860.000.01:Power:900::900"});
    add_audited_year(2002, {"500.000.00:Revenue", "505.000.01:Dues:1100::1100", "600.000.00:Expenses",
                            "860.000.01:Power:950::950"});
    // The range is far wider than the documents, so the command narrows it to the report's own
    // years and only the documents decide which years are written.
    Report_Commands::set_begin(1990);
    Report_Commands::set_end(3000);
    Report_Commands::set_multi(true);
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    OReport::set_summary_only(false);
    reset_stores();
  }

  struct Output {
    std::string console;
    std::string log;
  };
  // Runs a command of that name over the report, with the settings as they are.
  static Output run(OReport* report, const std::string& name) {
    Multi_Year_Report_Command command(report, name);
    // The capture is made before run, so every line the command writes is caught and returned with
    // the log.
    Output_Capture capture;
    command.run();
    return Output{capture.console(), capture.log()};
  }
  // Runs a text command over the report, named "Fake".
  static Output run_text(Fake_Report* report) {
    Report_Commands::set_text(true);
    return run(report, "Fake");
  }

  Working_Folder folder_;
};

// Two documents give exactly two files, each equal to the text a fresh report of the same kind
// gives for that year, and no error line.
TEST_F(Multi_Year_Test, PerYearTextFilesInTheFolderItMakes) {
  Report_Commands::set_text(true);
  const std::string console = run(new Audited_Report(true), "Audited_Normal_Report").console;
  Audited_Report same(true);
  // Catches whatever text_of writes while the expected texts are built.
  Output_Capture quiet;
  EXPECT_EQ(report_file("2000_Audited_Normal_Report.txt"), text_of(same, 2000));
  EXPECT_EQ(report_file("2001_Audited_Normal_Report.txt"), text_of(same, 2001));
  EXPECT_EQ(std::distance(fs::directory_iterator("VEK_Reports"), fs::directory_iterator()), 2);
  EXPECT_EQ(console.find("[ERROR]"), std::string::npos) << console;
}

// Summary mode adds "_Sum" to every name: the per-year text files here, and the colon-separated
// files in both forms below.
TEST_F(Multi_Year_Test, SummaryFilesAreNamedSum) {
  Report_Commands::set_text(true);
  OReport::set_summary_only(true);
  run(new Audited_Report(false), "Audited_RAW_Report");
  EXPECT_TRUE(fs::exists("VEK_Reports/2000_Audited_RAW_Report_Sum.txt"));
  EXPECT_TRUE(fs::exists("VEK_Reports/2001_Audited_RAW_Report_Sum.txt"));
  // The colon-separated files carry the same name, in both forms.
  const struct {
    bool multi;
    std::vector<std::string> files;
  } cases[] = {
      {true, {"2000_Audited_RAW_Report_Sum.csv", "2001_Audited_RAW_Report_Sum.csv"}},
      {false, {"Audited_RAW_Report_Sum.csv"}},
  };
  // Each case empties the folder first, so report_file_names lists only that case's files.
  for (const auto& c : cases) {
    fs::remove_all("VEK_Reports");
    Report_Commands::set_text(false);
    Report_Commands::set_csv(true);
    Report_Commands::set_multi(c.multi);
    run(new Audited_Report(false), "Audited_RAW_Report");
    EXPECT_EQ(report_file_names(), c.files) << c.multi;
  }
}

// Only the pages after the first begin with a form feed, and finish runs once. A one-year range
// gives one page and no form feed.
TEST_F(Multi_Year_Test, OneTextFileStartsEveryLaterYearWithAFormFeed) {
  Report_Commands::set_text(true);
  Report_Commands::set_multi(false);
  Fake_Report* report = new Fake_Report(2000, 2002);
  Multi_Year_Report_Command command(report, "Fake");
  command.run();
  EXPECT_EQ(report_file("Fake.txt"), "text of 2000\n\ftext of 2001\n\ftext of 2002\n");
  EXPECT_EQ(report->finished, 1);
  Multi_Year_Report_Command one_year(new Fake_Report(2001, 2001), "Fake");
  one_year.run();
  EXPECT_EQ(report_file("Fake.txt"), "text of 2001\n");
}

// The end of 2010 is narrowed to the report's last year, 2001, which is below the begin of 2005.
// That gives one error line, and no folder is made.
TEST_F(Multi_Year_Test, AnEmptyRangeWritesNothing) {
  Report_Commands::set_text(true);
  Report_Commands::set_begin(2005);
  Report_Commands::set_end(2010);
  Multi_Year_Report_Command command(new Audited_Report(true), "Audited_Normal_Report");
  Output_Capture capture;
  command.run();
  EXPECT_EQ(capture.console(), "[ERROR] End Year (2001) less than Begin Year (2005)\n");
  EXPECT_FALSE(fs::exists("VEK_Reports"));
  // A report without documents keeps its own range; an empty one gets the
  // same error line, in both forms.
  for (bool multi : {true, false}) {
    Report_Commands::set_multi(multi);
    // A report without documents keeps its own range, here 2003 to 2002. It is rejected the same
    // way in both forms, and finish is never reached.
    Fake_Report* report = new Fake_Report(2003, 2002);
    Multi_Year_Report_Command own_range(report, "Fake");
    capture.clear();
    own_range.run();
    EXPECT_EQ(capture.console(), "[ERROR] End Year (2002) less than Begin Year (2003)\n") << multi;
    EXPECT_FALSE(fs::exists("VEK_Reports")) << multi;
    EXPECT_EQ(report->finished, 0) << multi;
  }
}

// The document added for 2004 makes report year 2003, which leaves 2002 without a document. Text
// and colon-separated files are both on, yet the error line for 2002 appears once (find equals
// rfind), and neither kind of file is made for that year.
TEST_F(Multi_Year_Test, AYearWithoutADocumentGetsAnErrorLineAndNoFile) {
  add_audited_year(2004, {"500.000.00:Revenue", "505.000.01:Dues:1200::1200"});
  Report_Commands::set_text(true);
  Report_Commands::set_csv(true);
  const std::string console = run(new Audited_Report(true), "Audited_Normal_Report").console;
  EXPECT_NE(console.find("[ERROR] No document for report year 2002 of Audited_Normal_Report\n"), std::string::npos);
  EXPECT_EQ(console.find("2002 of"), console.rfind("2002 of"));
  EXPECT_TRUE(fs::exists("VEK_Reports/2003_Audited_Normal_Report.txt"));
  EXPECT_TRUE(fs::exists("VEK_Reports/2003_Audited_Normal_Report.csv"));
  EXPECT_FALSE(fs::exists("VEK_Reports/2002_Audited_Normal_Report.txt"));
  EXPECT_FALSE(fs::exists("VEK_Reports/2002_Audited_Normal_Report.csv"));
}

// With only the colon-separated type set, no text file is written. Late fees has no row in 2001,
// because the 2002 document has none.
TEST_F(Multi_Year_Test, PerYearColonSeparatedFiles) {
  Report_Commands::set_csv(true);
  run(new Audited_Report(true), "Audited_Normal_Report");
  EXPECT_EQ(report_file("2001_Audited_Normal_Report.csv"),
            "AssetID:Category/Subcategory Name:Op:Rep:Total:\n"
            ":::::\n500:Revenue::::\n:::::\n505:Assessments::::\n505.000.01:Dues:1100:0:1100:\n"
            ":Assessments Total:1100:0:1100:\n:Revenue  Total:1100:0:1100:\n"
            ":::::\n600:Expenses::::\n:::::\n860:Utilities::::\n860.000.01:Power:950:0:950:\n"
            ":Utilities Total:950:0:950:\n:Expense  Total:950:0:950:\n:Excess(deficiency)  Total:150:0:150:\n");
  EXPECT_FALSE(fs::exists("VEK_Reports/2000_Audited_Normal_Report.txt"));
}

// The year labels stand over their own five columns, and the shorter year
// is filled with five empty fields.
TEST_F(Multi_Year_Test, AllYearsFileOfARawReport) {
  Report_Commands::set_csv(true);
  Report_Commands::set_multi(false);
  run(new Audited_Report(true), "Audited_Normal_Report");
  const std::vector<std::string> lines = lines_of(report_file("Audited_Normal_Report.csv"));
  ASSERT_EQ(lines.size(), 2u + 16u);
  EXPECT_EQ(lines[0], "2000:::::2001::::::");
  const std::string header = "AssetID:Category/Subcategory Name:Op:Rep:Total:";
  EXPECT_EQ(lines[1], header + header + ":");
  EXPECT_EQ(lines[6], "505.000.01:Dues:1000:0:1000:505.000.01:Dues:1100:0:1100:");
  EXPECT_EQ(lines[7], "505.000.02:Late:12.5:0:12.5::Assessments Total:1100:0:1100:");
  EXPECT_EQ(lines[17], ":Excess(deficiency)  Total:112.5:0:112.5::::::");
  for (std::size_t i = 2; i < lines.size(); ++i)
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ':'), 10) << lines[i];
}

TEST_F(Multi_Year_Test, AllYearsLabelsNameTheYearsWritten) {
  Report_Commands::set_csv(true);
  Report_Commands::set_multi(false);
  // With no_lines naming 2001, that year gives no lines. Its label is left out, and the labels
  // name only 2000 and 2002. When no year gives lines, no file is written at all.
  Fake_Report* report = new Fake_Report(2000, 2002, 0, 2, 0);
  report->no_lines = {2001};
  Multi_Year_Report_Command command(report, "Fake");
  command.run();
  EXPECT_EQ(report_file("Fake.csv"), "2000::2002:::\n2000:a:2002:a:\n2000:b:2002:b:\n");
  report->no_lines = {2000, 2001, 2002};
  fs::remove("VEK_Reports/Fake.csv");
  command.run();
  EXPECT_FALSE(fs::exists("VEK_Reports/Fake.csv"));
}

// A command that leaves the text files to another one writes the
// colon-separated files alone, in both forms, and nothing without them.
TEST_F(Multi_Year_Test, ACommandWithoutTextFilesWritesTheColonSeparatedOnes) {
  // text_files false keeps text out even with the text setting on. Without the colon-separated
  // setting nothing is written, yet finish still runs once.
  const struct {
    bool csv;
    bool multi;
    std::vector<std::string> files;
  } cases[] = {
      {true, true, {"2000_Fake.csv", "2001_Fake.csv"}},
      {true, false, {"Fake.csv"}},
      {false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.files.size());
    fs::remove_all("VEK_Reports");
    Report_Commands::set_text(true);
    Report_Commands::set_csv(c.csv);
    Report_Commands::set_multi(c.multi);
    Fake_Report* report = new Fake_Report(2000, 2001);
    Multi_Year_Report_Command command(report, "Fake", false);
    EXPECT_FALSE(command.writes_text());
    command.run();
    EXPECT_EQ(report_file_names(), c.files);
    EXPECT_EQ(report->finished, 1);
  }
  EXPECT_TRUE(Multi_Year_Report_Command(new Fake_Report(2000, 2001), "Fake").writes_text());
}

// The layout of a report with row titles: two title fields, then a group
// of value fields per year; a short year gets FAIL and empty fields.
TEST_F(Multi_Year_Test, AllYearsFileWithRowTitles) {
  Multi_Year_Report_Command command(new Fake_Report(2000, 2001, 0, 3, 5), "Fake");
  // Each row is the two title fields, then one group of value fields per year. The Grand Total row
  // has no line in 2001, so that group becomes FAIL and two empty fields. The blank first title
  // "::" plus two groups of ":::" gives the row of eight colons.
  const std::vector<std::string> titles = {"::", "505.000.01:Fees:", ":Grand  Total:"};
  std::vector<std::string> first = {":::", "1:0:1:", "1:0:1:"};
  std::vector<std::string> second = {":::", "2:0:2:"};
  const std::string header = "Op:Repl:Total:";
  command.write_multi_year_csv(&titles, &header, {{2000, &first}, {2001, &second}});
  EXPECT_EQ(report_file("Fake.csv"),
            "::2000:::2001::::\n"
            "::Op:Repl:Total:Op:Repl:Total::\n"
            "::::::::\n"
            "505.000.01:Fees:1:0:1:2:0:2:\n"
            ":Grand  Total:1:0:1:FAIL:::\n");
}

TEST_F(Multi_Year_Test, PerYearFileJoinsTitlesAndLines) {
  // Each title is followed by one extra ":" and then the line at the same index. For example
  // "505.000.01:Fees:" + ":" + "5:" gives "505.000.01:Fees::5:". The last title has no line and
  // keeps only the extra ":". The header comes after the fixed AssetID and name fields in the same
  // way.
  Multi_Year_Report_Command command(new Fake_Report(2000, 2001), "Fake");
  const std::vector<std::string> titles = {"::", "505.000.01:Fees:", ":Grand  Total:"};
  const std::string header = "Total:";
  command.write_year_csv(2000, &titles, &header, {":", "5:"});
  EXPECT_EQ(report_file("2000_Fake.csv"),
            "AssetID:Category/Subcategory Name::Total:\n::::\n505.000.01:Fees::5:\n:Grand  Total::\n");
}

TEST_F(Multi_Year_Test, AnExistingFileIsOverwrittenFromItsStart) {
  // A longer file already in place is cut to the new text, not written over from its start and
  // left with a tail.
  fs::create_directory("VEK_Reports");
  std::ofstream("VEK_Reports/2000_Fake.txt") << std::string(500, 'x');
  Report_Commands::set_text(true);
  Multi_Year_Report_Command command(new Fake_Report(2000, 2000), "Fake");
  command.run();
  EXPECT_EQ(report_file("2000_Fake.txt"), "text of 2000\n");
}

TEST_F(Multi_Year_Test, APlainFileNamedLikeTheFolderSendsTheTextToTheLog) {
  // A plain file stands where the folder should be, so each year's open fails. The error goes to
  // the console, and the log gets the error followed by that year's text. The plain file is left
  // as it was.
  std::ofstream("VEK_Reports") << "not a folder";
  const Output output = run_text(new Fake_Report(2000, 2001));
  EXPECT_EQ(output.console,
            "[ERROR] Unable to open: 2000_Fake.txt: Not a directory\n"
            "[ERROR] Unable to open: 2001_Fake.txt: Not a directory\n");
  EXPECT_EQ(output.log,
            "[ERROR] Unable to open: 2000_Fake.txt: Not a directory\ntext of 2000\n"
            "[ERROR] Unable to open: 2001_Fake.txt: Not a directory\ntext of 2001\n");
  EXPECT_EQ(read_file("VEK_Reports"), "not a folder");
}

// Takes `room` characters, then fails every write.
class Full_Buffer : public std::streambuf {
 public:
  explicit Full_Buffer(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }

 private:
  std::size_t room_;
};

// Neither the file nor the log takes the text: each report is told lost, and
// the next one is still tried.
TEST_F(Multi_Year_Test, AReportIsLostWhenTheLogCannotTakeIt) {
  // Each case gets a new Full_Buffer. With room 0 and badbit set, the log has failed before the
  // run. The second case takes the open error and five more characters, less than the 13 of "text
  // of 2000\n". In both cases each year is reported lost and the next year is still tried.
  std::ofstream("VEK_Reports") << "not a folder";
  const std::string unable = "[ERROR] Unable to open: 2000_Fake.txt: Not a directory\n";
  struct Case {
    const char* what;
    std::size_t room;  // what the log takes
  };
  const Case cases[] = {{"a log that failed before", 0}, {"a log that fills up with the report", unable.size() + 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Report_Commands::set_text(true);
    Multi_Year_Report_Command command(new Fake_Report(2000, 2001), "Fake");
    Output_Capture capture;
    Full_Buffer log(c.room);
    std::ostream& log_stream = *get_log_stream();
    log_stream.rdbuf(&log);
    if (c.room == 0) log_stream.setstate(std::ios::badbit);
    command.run();
    EXPECT_EQ(capture.console(),
              unable + "[ERROR] Report lost: 2000_Fake.txt (neither its file nor the log could be written)\n"
                       "[ERROR] Unable to open: 2001_Fake.txt: Not a directory\n"
                       "[ERROR] Report lost: 2001_Fake.txt (neither its file nor the log could be written)\n");
  }
}

TEST_F(Multi_Year_Test, TheLogStandsInForTheFailedFileOnly) {
  // Only 2000 is blocked, by a folder with the file's name, so only its error and text go to the
  // log. 2001 is written to its own file.
  fs::create_directories("VEK_Reports/2000_Fake.txt");
  EXPECT_EQ(run_text(new Fake_Report(2000, 2001)).log, "[ERROR] Unable to open: 2000_Fake.txt: Is a directory\ntext of 2000\n");
  EXPECT_EQ(report_file("2001_Fake.txt"), "text of 2001\n");
}

// A write that fails leaves the earlier file, and the command goes on.
TEST_F(Multi_Year_Test, AFailedWriteIsAnErrorLine) {
  fs::create_directory("VEK_Reports");
  std::ofstream("VEK_Reports/2000_Fake.txt") << "earlier";
  Fake_Report* report = new Fake_Report(2000, 2001);
  report->label = std::string(100, 't');
  Output output;
  {
    // The limit lives only in this block, so it is gone before the checks read files. The
    // 100-character label goes past 50 bytes in each year. The earlier 2000 file keeps its
    // content, and no 2001 file is left.
    const File_Size_Limit limit(50);
    output = run_text(report);
  }
  EXPECT_EQ(output.console,
            "[ERROR] Unable to write: 2000_Fake.txt: File too large\n"
            "[ERROR] Unable to write: 2001_Fake.txt: File too large\n");
  EXPECT_EQ(report_file_names(), std::vector<std::string>{"2000_Fake.txt"});
  EXPECT_EQ(report_file("2000_Fake.txt"), "earlier");
}

TEST_F(Multi_Year_Test, AYearWhoseReportFailsIsRemoved) {
  Report_Commands::set_text(true);
  // In per-year mode the failed year leaves no file of its own. On the second run, a file already
  // there for 2001 is kept as it was, while 2002 is written. In single-file mode the run goes on
  // past the failed year, and the file still holds all three pages with their form feeds.
  Fake_Report* report = new Fake_Report(2000, 2002);
  report->throw_year = 2001;
  Multi_Year_Report_Command command(report, "Fake");
  Output_Capture capture;
  command.run();
  EXPECT_EQ(capture.console(), "[ERROR] Not written after an error: 2001_Fake.txt: boom\n");
  EXPECT_FALSE(fs::exists("VEK_Reports/2001_Fake.txt"));
  std::ofstream("VEK_Reports/2001_Fake.txt") << "earlier";
  capture.clear();
  command.run();
  EXPECT_EQ(report_file("2001_Fake.txt"), "earlier");
  EXPECT_EQ(report_file_names(), (std::vector<std::string>{"2000_Fake.txt", "2001_Fake.txt", "2002_Fake.txt"}));
  EXPECT_EQ(report_file("2002_Fake.txt"), "text of 2002\n");
  Report_Commands::set_multi(false);
  capture.clear();
  command.run();
  EXPECT_EQ(capture.console(), "[ERROR] Report of 2001 failed: boom\n");
  EXPECT_EQ(report_file("Fake.txt"), "text of 2000\n\ftext of 2001\n\ftext of 2002\n");
}

// What stands in the way of a failed open is not the command's to remove.
TEST_F(Multi_Year_Test, OnlyAFileTheCommandOpenedIsRemoved) {
  // The open fails on the folder and then the report throws. Both errors are reported, and the
  // folder itself stays.
  fs::create_directories("VEK_Reports/2001_Fake.txt");
  Fake_Report* report = new Fake_Report(2001, 2001);
  report->throw_year = 2001;
  EXPECT_EQ(run_text(report).console,
            "[ERROR] Unable to open: 2001_Fake.txt: Is a directory\n[ERROR] Error in 2001_Fake.txt: boom\n");
  EXPECT_TRUE(fs::is_directory("VEK_Reports/2001_Fake.txt"));
}

}  // namespace
