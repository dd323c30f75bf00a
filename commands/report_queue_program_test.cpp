// The built program writing the reserve-study reports that the queue
// builder picks when the reserve-study command stands in for the category
// and remaining-life reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "commands/report_command_test_support.h"
#include "core/test_support.h"

namespace {

using Report_Files = std::map<std::string, std::vector<int>>;

// What the reports wrote between the settings dump and the closing line:
// from the first progress line on, or nothing when there is none.
std::string progress_of(const std::string& output) {
  const std::size_t start = output.find("Start of FSM for ");
  if (start == std::string::npos) return "";
  return output.substr(start, output.rfind("\n\nBrenvik Complete\n") - start);
}

std::string log_of(const Program_Run& run) { return read_file(run.folder + "/brenvik.log"); }

// Each file of the run is the same-named file of the reference run.
void expect_files_of(const Program_Run& run, const Program_Run& reference, const std::string& extension) {
  for (const std::string& name : report_file_names(run.folder)) {
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) continue;
    EXPECT_EQ(read_file(run.folder + "/VEK_Reports/" + name), read_file(reference.folder + "/VEK_Reports/" + name))
        << name;
  }
}

// The category files are those of the category report alone, the text
// files those of the reserve-study command (or of the category report
// when it runs without it).
TEST(Report_Queue_Program_Test, TheFilesOfEachSetOfReserveStudyReports) {
  const std::vector<int> studies = years(2000, 2022);
  const Report_Files csv = {{"RDA_RAW_Report.csv", studies}};
  const Report_Files text = {{"RDA_RAW_Report.txt", studies}};
  const Report_Files both = {{"RDA_RAW_Report.csv", studies}, {"RDA_RAW_Report.txt", studies}};
  const Program_Run category_csv = run_program("--Reports=category --Type=csv");
  const Program_Run category_text = run_program("--Reports=category");
  const Program_Run rda_text = run_program("--Reports=rda");
  const struct {
    const char* reports;
    const char* type;
    Report_Files files;
    bool rda_text;
  } cases[] = {
      {"category,rda", "csv", csv, true},
      {"category,rda", "text", text, true},
      {"category,rda", "text,csv", both, true},
      {"category,rda,remaining", "csv", csv, true},
      {"category,rda,remaining", "text", text, true},
      {"category,rda,remaining", "text,csv", both, true},
      {"rda", "csv", {}, true},
      {"rda", "text", text, true},
      {"rda", "text,csv", text, true},
      {"category", "csv", csv, false},
      {"category", "text", text, false},
      {"category", "text,csv", both, false},
  };
  for (const auto& c : cases) {
    const std::string arguments = std::string("--Reports=") + c.reports + " --Type=" + c.type;
    SCOPED_TRACE(arguments);
    const Program_Run run = run_program(arguments);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.out.find("[ERROR]"), std::string::npos);
    EXPECT_EQ(report_files(run.folder), c.files);
    expect_files_of(run, category_csv, ".csv");
    expect_files_of(run, c.rda_text ? rda_text : category_text, ".txt");
  }
}

// Beside the reserve-study command the category report writes the files it
// writes alone, and its progress lines come first, before those of the
// reserve-study command: its place in the queue.
TEST(Report_Queue_Program_Test, TheCategoryFilesBesideTheReserveStudyCommandAreThoseOfTheCategoryReport) {
  for (const char* form : {"", " --Output=single", " --Property=standard", " --Property=input", " --Type=summary",
                           " --Property=standard --Output=single --Year=2004-2006"}) {
    SCOPED_TRACE(form);
    const Program_Run together = run_program(std::string("--Reports=category,rda --Type=text,csv") + form);
    const Program_Run category = run_program(std::string("--Reports=category --Type=csv") + form);
    const Program_Run rda = run_program(std::string("--Reports=rda --Type=text") + form);
    EXPECT_EQ(together.exit_status, 0);
    const std::vector<std::string> category_files = report_file_names(category.folder);
    ASSERT_FALSE(category_files.empty());
    std::vector<std::string> files = category_files;
    for (const std::string& name : report_file_names(rda.folder)) files.push_back(name);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(report_file_names(together.folder), files);
    expect_files_of(together, category, ".csv");
    expect_files_of(together, rda, ".txt");
    EXPECT_EQ(progress_of(together.out), progress_of(category.out) + progress_of(rda.out));
    EXPECT_EQ(progress_of(log_of(together)), progress_of(log_of(category)) + progress_of(log_of(rda)));
  }
  // The raw reports write progress lines, so the comparison above holds
  // something in the per-year form.
  const Program_Run category = run_program("--Reports=category --Type=csv --Year=2005");
  EXPECT_EQ(progress_of(category.out), "Start of FSM for 2006 RDA_RAW_Report\nEnd of FSM for RDA_RAW_Report\n\n");
}

}  // namespace
