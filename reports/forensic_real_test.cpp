// The forensic report over the embedded documents, on lines whose figures
// were checked against the documents by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/report_commands.h"
#include "core/input_test_support.h"
#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/forensic_report.h"
#include "reports/forensic_support.h"
#include "reports/report_test_support.h"

namespace {

class Forensic_Real_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Output_Capture quiet;
    feed_catalogue(input_files);
    Report_Commands::reset_settings();
  }
  void TearDown() override {
    Report_Commands::reset_settings();
    reset_stores();
  }

  // The text of a report year, split at the banners of its three analyses.
  static std::vector<std::string> parts_of(int year) {
    Forensic_Report report(true);
    std::ostringstream out;
    Output_Capture capture;
    report.text_report(year, out);
    EXPECT_EQ(capture.console(), "");
    const std::string text = out.str();
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t next = text.find(budget_banner_association, 1); next != std::string::npos;
         next = text.find(budget_banner_association, next + 1)) {
      parts.push_back(text.substr(start, next - start));
      start = next;
    }
    parts.push_back(text.substr(start));
    return parts;
  }
};

// 2000 to 2001: the budgets share 43 items, the 2000 revenue is
// 442,500 + 15,000 + 1,200 + 4,000 + 1,600 (in the operating and the Total
// column), the pool contract went from
// 10,500 to 23,400; the 2000 study's items add up to the last year costs.
TEST_F(Forensic_Real_Test, Report2001) {
  const std::vector<std::string> parts = parts_of(2001);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_NE(parts[0].find(budget_banner_indent + "Audited Forensic Report\n" + budget_banner_for + "2000 to 2001\n"),
            std::string::npos);
  const std::string& budget = parts[1];
  EXPECT_EQ(budget.find(budget_banner_association + budget_banner_indent + "UnAudited Forensic Report\n" +
                        budget_banner_for + "2000 to 2001\n"),
            0u);
  EXPECT_TRUE(has_line(budget, "Total Assets 43"));
  EXPECT_TRUE(has_line(budget, "Revenue            2000    $464,300.00           $0.00     $464,300.00"));
  const std::string pool = "840.006.04 Pool Maintenance Contract                   $23,400.00 \n"
                           "840.006.04 Pool Maintenance Contract                   $10,500.00 \n"
                           "Operating fund too high difference is $12,900.00\n";
  EXPECT_NE(budget.find(pool), std::string::npos);
  const std::string& study = parts[2];
  EXPECT_EQ(study.find(rda_forensic_banner + "2000 to 2001\n" + rda_forensic_column_titles + "\n"), 0u);
  EXPECT_TRUE(has_line(study, "       Last Year Costs    $501,077.00     $331,201.00     $329,542.00"));
}

// The 2009 row of the inflation table has a negative price index.
TEST_F(Forensic_Real_Test, HeadingsOf2009To2010) {
  const std::vector<std::string> parts = parts_of(2010);
  ASSERT_EQ(parts.size(), 3u);
  const std::string block = "     Estimated inflation  3.5%\n"
                            "     Consumer Price Index -0.4%\n"
                            "     Error band +/- 5%\n"
                            "\n";
  EXPECT_NE(parts[0].find("\f 2009 - 2010 Forensic Report Analysis Summary\n" + block), std::string::npos);
  EXPECT_NE(parts[1].find("\f 2009 - 2010 Forensic Report Analysis Summary\n" + block), std::string::npos);
  EXPECT_NE(parts[2].find("\f 2009 - 2010 RDA Forensic Analysis Summary\n" + block), std::string::npos);
}

// 2019 to 2020: four statement lines went and two came; water and the
// federal tax, which both years hold, are compared, not reported deleted.
TEST_F(Forensic_Real_Test, AuditedStatementsOf2019And2020MergeByNumber) {
  const std::string audited = parts_of(2020)[0];
  std::vector<std::string> deleted;
  std::vector<std::string> added;
  const std::vector<std::string> lines = lines_of(audited);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].rfind("Deleted Asset(s)", 0) == 0) deleted.push_back(lines[i - 1].substr(0, 10));
    if (lines[i].rfind("Added Asset(s)", 0) == 0) added.push_back(lines[i - 1].substr(0, 10));
  }
  EXPECT_EQ(deleted, (std::vector<std::string>{"840.001.10", "840.001.11", "840.007.01", "840.007.02"}));
  EXPECT_EQ(added, (std::vector<std::string>{"920.000.02", "920.000.09"}));
  // Water (24,724 to 24,761) and income tax (801 to 809) stand in both years
  // and move inside the band: merged by number, they print no line at all.
  EXPECT_EQ(audited.find("860.000.05 Water Service"), std::string::npos);
  EXPECT_EQ(audited.find("880.000.01 Federal Income Tax"), std::string::npos);
}

// Two whole years as the program writes them, every line checked against
// the documents and the rules: 2006 holds deficits that turn to surpluses,
// 2012 a deficit that goes to 0, expected funded values below zero and
// expense blocks with no compared expense line before them.
TEST_F(Forensic_Real_Test, WholeYears) {
  for (int year : {2006, 2012}) {
    SCOPED_TRACE(year);
    Forensic_Report report(true);
    std::ostringstream out;
    Output_Capture quiet;
    report.text_report(year, out);
    EXPECT_EQ(out.str(), golden_file("reports/testdata/" + std::to_string(year) + "_Forensic_Report.txt"));
  }
}

// The analyses are kept from one year to the next: no count, total or band
// of one year may reach another, in whatever order the years come.
TEST_F(Forensic_Real_Test, AReportKeptOverYearsWritesWhatNewOnesWrite) {
  Forensic_Report kept(true);
  for (int year : {2005, 2004, 2012, 2020}) {
    Output_Capture quiet;
    std::ostringstream again;
    kept.text_report(year, again);
    Forensic_Report once(true);
    std::ostringstream fresh;
    once.text_report(year, fresh);
    EXPECT_FALSE(fresh.str().empty()) << year;
    EXPECT_EQ(again.str(), fresh.str()) << year;
  }
}

}  // namespace
