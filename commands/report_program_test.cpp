// The built program writing the raw yearly reports into VEK_Reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// With no year option the audited report writes one file per year: the sorted names run from 2000
// through 2021, 22 files.
TEST(Report_Program_Test, AuditedReportsOneFilePerYear) {
  const Program_Run run = run_program("--Reports=audited");
  EXPECT_EQ(run.exit_status, 0);
  const std::vector<std::string> names = report_file_names(run.folder);
  ASSERT_EQ(names.size(), 22u);
  EXPECT_EQ(names.front(), "2000_Audited_RAW_Report.txt");
  EXPECT_EQ(names.back(), "2021_Audited_RAW_Report.txt");
  // A progress line names the year after the one written, as the --Year=2011 trace below shows
  // 2012.
  EXPECT_NE(run.out.find("Start of FSM for 2001 Audited_RAW_Report\nEnd of FSM for Audited_RAW_Report\n\n"),
            std::string::npos);
  EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos);
}

TEST(Report_Program_Test, TheBudgetOf2012UnderItsInputNames) {
  // The input property switches the names from RAW to Normal, and text,csv writes both forms of
  // the single year.
  const Program_Run run = run_program("--Reports=unaudited --Property=input --Year=2011 --Type=text,csv");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(report_file_names(run.folder), (std::vector<std::string>{"2011_Unaudited_Normal_Report.csv",
                                                                "2011_Unaudited_Normal_Report.txt"}));
  // Rows are compared in squeezed form; the last two show a 646,500.00 expense total and a zero
  // excess.
  const std::vector<std::string> rows = squeezed(read_file(run.folder + "/VEK_Reports/2011_Unaudited_Normal_Report.txt"));
  EXPECT_EQ(rows[2], "Mailed in 2011");
  EXPECT_EQ(std::vector<std::string>(rows.end() - 2, rows.end()),
            (std::vector<std::string>{"Expense Total $646,500.00", "Excess(deficiency) Total $0.00"}));
  const std::vector<std::string> csv = lines_of(read_file(run.folder + "/VEK_Reports/2011_Unaudited_Normal_Report.csv"));
  // The colon-separated file has a colon after every field, and its total is a bare 0 with no
  // currency form.
  EXPECT_EQ(csv.front(), "AssetID:Category/Subcategory Name:Cost:");
  EXPECT_EQ(csv.back(), ":Excess(deficiency)  Total:0:");
}

TEST(Report_Program_Test, SummaryOfTheStudiesInOneFile) {
  // Single output puts both years into one summary file whose name has no year prefix.
  const Program_Run run = run_program("--Reports=category --Year=2005-2006 --Output=single --Type=summary");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(report_file_names(run.folder), std::vector<std::string>{"RDA_RAW_Report_Sum.txt"});
  const std::string text = read_file(run.folder + "/VEK_Reports/RDA_RAW_Report_Sum.txt");
  // Exactly one form feed means two pages, one per year; only the page before it is checked.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  const std::vector<std::string> first_page = squeezed(text.substr(0, text.find('\f')));
  EXPECT_EQ(first_page[3], "Mailed 2005");
  // The grand-total and concrete rows each carry three dollar columns.
  EXPECT_EQ(first_page.back(), "Grand Total $843,830.00 $522,240.00 $510,039.00");
  EXPECT_EQ(first_page[7], "Concrete Total $56,550.00 $11,310.00 $11,310.00");
}

// A summary run of the reserve-study command into the folder of a full run
// writes files of its own and leaves the full report as it was.
TEST(Report_Program_Test, ASummaryOfTheStudiesKeepsTheFullReport) {
  // The expected names follow the arguments: single output drops the year prefix, the standard
  // property gives STD, and the summary adds _Sum.
  const struct {
    const char* arguments;
    const char* full;
    const char* summary;
  } cases[] = {
      {"--Reports=rda --Year=2005", "2005_RDA_RAW_Report.txt", "2005_RDA_RAW_Report_Sum.txt"},
      {"--Reports=rda --Year=2005 --Output=single", "RDA_RAW_Report.txt", "RDA_RAW_Report_Sum.txt"},
      {"--Reports=rda --Year=2005 --Property=standard", "2005_RDA_STD_Report.txt", "2005_RDA_STD_Report_Sum.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Program_Run full = run_program(c.arguments);
    EXPECT_EQ(full.exit_status, 0);
    const std::string full_text = read_file(full.folder + "/VEK_Reports/" + c.full);
    ASSERT_NE(full_text, "");
    // Rerunning into the same folder lets the summary files land beside the full report.
    const Program_Run summary = rerun_program(full.folder, std::string(c.arguments) + " --Type=summary");
    EXPECT_EQ(summary.exit_status, 0);
    EXPECT_EQ(report_file_names(full.folder), (std::vector<std::string>{c.full, c.summary}));
    // The full report must be unchanged byte for byte after the summary run.
    EXPECT_EQ(read_file(full.folder + "/VEK_Reports/" + c.full), full_text);
    const std::string summary_text = read_file(full.folder + "/VEK_Reports/" + c.summary);
    EXPECT_NE(summary_text, "");
    // The summary must be shorter than the full report it summarizes.
    EXPECT_LT(summary_text.size(), full_text.size());
  }
}

TEST(Report_Program_Test, APlainFileNamedVEK_ReportsSendsTheReportsToTheLog) {
  const Program_Run first = run_program("--Help");
  // A plain file now stands where the reports directory would be created.
  std::ofstream(first.folder + "/VEK_Reports") << "in the way\n";
  const Program_Run run = rerun_program(first.folder, "--Reports=audited --Year=2005");
  // A report file that cannot be opened ends the run with status 2.
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_NE(run.out.find("[ERROR] Unable to open: 2005_Audited_RAW_Report.txt: Not a directory\n"), std::string::npos);
  const std::string log = read_file(first.folder + "/brenvik.log");
  const std::size_t error = log.find("[ERROR] Unable to open: 2005_Audited_RAW_Report.txt: Not a directory\n");
  ASSERT_NE(error, std::string::npos);
  // The search starts at the error, so the report text must come after it in the log.
  EXPECT_NE(log.find("Tarnwelden Homeowners Association", error), std::string::npos);
  EXPECT_NE(log.find("Excess(deficiency)  Total", error), std::string::npos);
  // The plain file's contents must be left as written.
  EXPECT_EQ(read_file(first.folder + "/VEK_Reports"), "in the way\n");
}

TEST(Report_Program_Test, TheTraceShowsEveryRow) {
  // -Z adds a trace line for each transition, showing its state, action and the row's amount.
  const Program_Run run = run_program("-Z --Reports=unaudited --Year=2011");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_NE(run.out.find("Start of FSM for 2012 Unaudited_RAW_Report\ndelta(START   , I) = (NULLI   , ACT13) [1]  "
                         "500.000.00"),
            std::string::npos);
  // Some transition returns to START with ACT05.
  EXPECT_NE(run.out.find(") = (START   , ACT05) ["), std::string::npos);
}

}  // namespace
