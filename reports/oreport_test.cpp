/*
 * Tests the shared OReport state through each concrete report. The checks cover file names under
 * the name flag, column counts, titles, colon-separated headers and row titles, and year ranges
 * and lookup by year. They also cover the page break and the static flags, the fixed banner and
 * heading texts, and that no printer or stream pointer survives a text or colon-separated run. The
 * fixture resets the stores before and after each test.
 */
#include "reports/oreport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/stores.h"
#include "reports/canonized_reports.h"
#include "reports/name_report.h"
#include "reports/raw_reports.h"
#include "reports/rda_intra_report.h"
#include "reports/rda_rem_report.h"
#include "reports/report_test_support.h"
#include "reports/report_texts.h"

namespace {

class OReport_Test : public ::testing::Test {
 protected:
  void SetUp() override { reset_stores(); }
  void TearDown() override { reset_stores(); }
};

// Only the three raw reports (Audited_Report, Unaudited_Report and RDA_Cat_Report) switch to a
// different file name when the name flag is false. Every other report keeps one name whatever the
// flag.
TEST_F(OReport_Test, FileNamesFollowTheNameFlag) {
  const struct {
    std::unique_ptr<OReport> input_names;
    std::unique_ptr<OReport> standard_names;
    const char* input_name;
    const char* standard_name;
  } cases[] = {
      {std::make_unique<Audited_Report>(true), std::make_unique<Audited_Report>(false), "Audited_Normal_Report",
       "Audited_RAW_Report"},
      {std::make_unique<Unaudited_Report>(true), std::make_unique<Unaudited_Report>(false),
       "Unaudited_Normal_Report", "Unaudited_RAW_Report"},
      {std::make_unique<RDA_Cat_Report>(true), std::make_unique<RDA_Cat_Report>(false), "RDA_Normal_Report",
       "RDA_RAW_Report"},
      {std::make_unique<RDA_Rem_Report>(true), std::make_unique<RDA_Rem_Report>(false), "RDA_Life_Report",
       "RDA_Life_Report"},
      {std::make_unique<Audited_Canonized_Report>(true), std::make_unique<Audited_Canonized_Report>(false),
       "Audited_STD_Report", "Audited_STD_Report"},
      {std::make_unique<RDA_Canonized_Report>(true), std::make_unique<RDA_Canonized_Report>(false),
       "RDA_STD_Report", "RDA_STD_Report"},
      {std::make_unique<Unaudited_Canonized_Report>(true), std::make_unique<Unaudited_Canonized_Report>(false),
       "Unaudited_STD_Report", "Unaudited_STD_Report"},
      {std::make_unique<Audited_Name_Report>(true), std::make_unique<Audited_Name_Report>(false),
       "Audited_Name_Report", "Audited_Name_Report"},
      {std::make_unique<RDA_Name_Report>(true), std::make_unique<RDA_Name_Report>(false), "RDA_Name_Report",
       "RDA_Name_Report"},
      {std::make_unique<Unaudited_Name_Report>(true), std::make_unique<Unaudited_Name_Report>(false),
       "Unaudited_Name_Report", "Unaudited_Name_Report"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.input_names->name(), c.input_name);
    EXPECT_EQ(c.standard_names->name(), c.standard_name);
  }
}

// The raw reports hold value_columns and line_fields the other way round from the standard-name
// reports. Audited raw has 5 and 3, while audited standard has 3 and 5, both from 2 title fields
// plus 3 amounts. RDA raw has 7 as 2 + 2 lives + 3 amounts. The name lists have 0 and 2.
TEST_F(OReport_Test, CountsTitlesAndHeaders) {
  const struct {
    std::unique_ptr<OReport> report;
    int life, value, fields;
    const char* title;
    const char* header;  // null: none
    bool titled = false;  // the standard-name reports have row titles
  } cases[] = {
      {std::make_unique<Audited_Report>(true), 0, 5, 3, "Audited Report",
       "AssetID:Category/Subcategory Name:Op:Rep:Total:"},
      {std::make_unique<RDA_Cat_Report>(true), 2, 7, 3, "RDA Cat Report",
       "AssignID:Category/Subcategory Name:rem:use:cost:fully:assign:"},
      {std::make_unique<RDA_Rem_Report>(true), 2, 7, 3, "RDA Rem Report", "rem:use:cost:fully:assign"},
      {std::make_unique<Unaudited_Report>(true), 0, 3, 1, "Unaudited Report", "AssetID:Category/Subcategory Name:Cost:"},
      {std::make_unique<Audited_Canonized_Report>(true), 0, 3, 5, "Audited Canonized Report", "Op:Repl:Total:", true},
      {std::make_unique<RDA_Canonized_Report>(true), 2, 3, 7, "RDA Canonized Report", "rem:use:cost:fund:assign:", true},
      {std::make_unique<Unaudited_Canonized_Report>(true), 0, 1, 3, "Unaudited Canonized Report", "Total:", true},
      {std::make_unique<Audited_Name_Report>(true), 0, 0, 2, "Audited Name Report", nullptr},
      {std::make_unique<RDA_Name_Report>(true), 0, 0, 2, "RDA Name Report", nullptr},
      {std::make_unique<Unaudited_Name_Report>(true), 0, 0, 2, "Unaudited Name Report", nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.report->life_columns(), c.life) << c.title;
    EXPECT_EQ(c.report->value_columns(), c.value) << c.title;
    EXPECT_EQ(c.report->line_fields(), c.fields) << c.title;
    EXPECT_EQ(c.report->title(), c.title);
    if (c.header == nullptr)
      EXPECT_EQ(c.report->csv_header(), nullptr) << c.title;
    else
      EXPECT_EQ(*c.report->csv_header(), c.header);
    // row_titles returns a caller-owned vector, so the unique_ptr frees it. Only the standard-name
    // reports return one.
    const std::unique_ptr<std::vector<std::string>> titles(c.report->row_titles());
    EXPECT_EQ(titles != nullptr, c.titled) << c.title;
  }
  // RDA_Rem_Report has a column header but no colon-separated form, so its csv_report is null.
  EXPECT_EQ(RDA_Rem_Report(true).csv_report(2000), nullptr);
}

// Documents for 2000, 2001 and 2003, with a gap at 2002, are used to show that lookup goes by year
// and not by position.
TEST_F(OReport_Test, YearsAreLookedUpByTheirOwnYear) {
  for (int year : {2000, 2001, 2003}) add_audited_year(year, {});
  Audited_Report raw(true);
  Audited_Canonized_Report standard(true);
  // The raw report's offset is -1, so the range runs from 2000 - 1 = 1999 to 2003 - 1 = 2002.
  EXPECT_EQ(raw.first_year(), 1999);
  EXPECT_EQ(raw.last_year(), 2002);
  EXPECT_EQ(raw.year_list(1999)->year(), 2000);
  EXPECT_EQ(raw.year_list(2002)->year(), 2003);
  // Report year 2001 would need document 2002, which falls in the gap.
  EXPECT_EQ(raw.year_list(2001), nullptr);
  EXPECT_EQ(raw.heading_year(2003), 2002);
  // The standard report's offset is 0, so report years equal document years, and 2002 and 1999
  // find nothing.
  EXPECT_EQ(standard.first_year(), 2000);
  EXPECT_EQ(standard.last_year(), 2003);
  EXPECT_EQ(standard.year_list(2002), nullptr);
  EXPECT_EQ(standard.year_list(2003)->year(), 2003);
  EXPECT_EQ(standard.year_list(1999), nullptr);
  EXPECT_EQ(standard.heading_year(2003), 2003);
}

TEST_F(OReport_Test, NoDocumentsLeaveTheRangeEmpty) {
  Unaudited_Report report(true);
  // has_years checks only that the report is bound to a document vector, not that the vector holds
  // any documents.
  EXPECT_TRUE(report.has_years());
  EXPECT_EQ(report.first_year(), 0);
  EXPECT_EQ(report.last_year(), 0);
  EXPECT_EQ(report.year_list(0), nullptr);
}

TEST_F(OReport_Test, PageBreakAndFlags) {
  Audited_Report report(true);
  EXPECT_EQ(report.page_prefix(), "");
  report.set_page_break();
  EXPECT_EQ(report.page_prefix(), "\f");
  report.clear_page_break();
  EXPECT_EQ(report.page_prefix(), "");
  // Both setters return the value they set. Summary output is static and is put back to false at
  // the end, because this fixture's teardown does not reset it.
  EXPECT_FALSE(report.set_name_flag(false));
  EXPECT_TRUE(OReport::set_summary_only(true));
  EXPECT_TRUE(OReport::is_summary_only());
  OReport::set_summary_only(false);
}

// Every banner starts with the same 70-column first line. Each ends in a blank so that the year
// written after it is separated from the last word.
TEST(Report_Texts_Test, BannersEndWhereTheYearGoes) {
  const struct {
    const std::string& banner;
    std::vector<std::string> lines;
  } cases[] = {
      {audited_report_banner, {std::string(45, ' ') + "Audited Budget", std::string(46, ' ') + "Mailed in "}},
      {unaudited_report_banner,
       {std::string(41, ' ') + "Unaudited Operating Budget", std::string(46, ' ') + "Mailed in "}},
      {rda_cat_banner,
       {std::string(40, ' ') + "Calculation of Percent Funded", std::string(45, ' ') + "Sorted by Category",
        std::string(48, ' ') + "Mailed "}},
      {rda_rem_banner,
       {std::string(35, ' ') + "Distribution of Current Reserve Funds",
        std::string(42, ' ') + "Sorted by Remaining Life", std::string(48, ' ') + "For "}},
      {audited_canonized_banner, {std::string(41, ' ') + "Standard Audited Budget", std::string(48, ' ') + "For "}},
      {rda_canonized_banner,
       {std::string(39, ' ') + "Calculation of Percent Funded",
        std::string(39, ' ') + "Sorted by Normalized Category", std::string(48, ' ') + "For "}},
      {unaudited_canonized_banner,
       {std::string(41, ' ') + "Standard Unaudited Budget", std::string(48, ' ') + "For "}},
      {rda_intra_banner, {std::string(42, ' ') + "Intra-Year Issue Analysis", std::string(48, ' ') + "For "}},
  };
  for (const auto& c : cases) {
    // The expected lines start from the shared first line, and then each case's own lines are
    // appended.
    std::vector<std::string> expected = {std::string(37, ' ') + "Tarnwelden Homeowners Association"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(lines_of(c.banner), expected);
    EXPECT_EQ(c.banner.back(), ' ');
    EXPECT_EQ(expected[0].size(), 70u);
  }
}

// Each heading begins with a newline and then has a titles line and a names line. The widths in
// the cases and the line sizes checked below pin every word to its column.
TEST(Report_Texts_Test, HeadingsPlaceTheirWords) {
  const std::string audited_titles = std::string(77, ' ') + "Operating" + std::string(4, ' ') + "Replacement";
  const std::string life_titles = std::string(69, ' ') + "life" + std::string(8, ' ') + "total" +
                                  std::string(9, ' ') + "fully" + std::string(10, ' ') + "VEK";
  const std::string reserve_detail = "Asset ID   Category         Asset Name" + std::string(29, ' ') + "rem use" +
                                     std::string(7, ' ') + "cost" + std::string(9, ' ') + "funded" +
                                     std::string(8, ' ') + "assigned";
  const struct {
    const std::string& heading;
    std::string titles;
    std::string names;
  } cases[] = {
      {audited_report_detail_heading, audited_titles,
       "Asset ID   Name" + std::string(64, ' ') + "Fund" + std::string(10, ' ') + "Fund" + std::string(9, ' ') +
           "Total"},
      {audited_canonized_summary_heading, audited_titles,
       std::string(24, ' ') + "Asset Category/Subcategory" + std::string(29, ' ') + "Fund" + std::string(10, ' ') +
           "Fund" + std::string(10, ' ') + "Total"},
      {unaudited_report_detail_heading, std::string(77, ' ') + "Operating",
       "Asset ID  Name" + std::string(65, ' ') + "Fund"},
      {rda_cat_heading, life_titles, reserve_detail},
      {rda_canonized_summary_heading, life_titles,
       std::string(24, ' ') + "Asset Category/Subcategory" + std::string(17, ' ') + "rem use" +
           std::string(7, ' ') + "cost" + std::string(9, ' ') + "funded" + std::string(8, ' ') + "assigned"},
  };
  // Because of the leading newline, lines_of gives an empty first line. Index 1 is then the titles
  // and index 2 the names, which the size checks below rely on.
  for (const auto& c : cases) EXPECT_EQ(c.heading, "\n" + c.titles + "\n" + c.names) << c.names;
  EXPECT_EQ(lines_of(audited_report_summary_heading)[2].size(), 111u);
  EXPECT_EQ(lines_of(audited_canonized_detail_heading)[2].size(), 112u);
  EXPECT_EQ(lines_of(unaudited_report_summary_heading)[2].size(), 83u);
  EXPECT_EQ(lines_of(audited_report_detail_heading)[1].size(), 101u);
  EXPECT_EQ(lines_of(unaudited_report_detail_heading)[1].size(), 86u);
  EXPECT_EQ(lines_of(rda_cat_heading)[1].size(), 113u);
  EXPECT_EQ(lines_of(rda_cat_heading)[2].size(), 116u);
  // Two pairs of reports share one heading text each, checked as equal strings.
  EXPECT_EQ(rda_rem_summary_heading, rda_cat_heading);
  EXPECT_EQ(unaudited_canonized_summary_heading, unaudited_report_summary_heading);
}

// The printer and the stream a report points at, read through the members' class.
struct Pointer_Peek : OReport {
  // Naming the members through the derived class is allowed from within it. The member pointer is
  // then applied to any OReport to read its protected current_printer and out.
  static const Print* printer(const OReport& report) { return report.*(&Pointer_Peek::current_printer); }
  static const std::ostream* stream(const OReport& report) { return report.*(&Pointer_Peek::out); }
};

// The printers live on the stack of the operation that drives them, and a
// text's stream belongs to its caller; the report must keep neither address
// after the operation.
TEST_F(OReport_Test, NoPrinterOrStreamIsLeftAfterARun) {
  // Each kind gets a name table and one document for 2001, so every report below has a year that
  // it can print.
  add_names(audited_name_list, audited_name_map, {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Fees"});
  add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000"});
  add_names(rda_name_list, rda_name_map, {"10.000.00:Parking Lot", "10.000.01:Asphalt Overlay"});
  add_rda_year(2001, {"10.000.00:Parking Lot", "10.000.01:Parking Lot:Overlay:2.7:20:100:50:25"});
  const struct {
    const char* what;
    std::unique_ptr<OReport> report;
  } cases[] = {
      {"raw", std::make_unique<Audited_Report>(false)},
      {"standard names", std::make_unique<Audited_Canonized_Report>(false)},
      {"remaining life", std::make_unique<RDA_Rem_Report>(false)},
      {"name list", std::make_unique<RDA_Name_Report>(false)},
      {"intra-year check", std::make_unique<RDA_Intra_Report>(false)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each report runs for its own first year, so it finds the 2001 document whatever its year
    // offset is.
    const int year = c.report->first_year();
    // Non-empty text shows the run really went through a printer and a stream before the pointers
    // are checked.
    EXPECT_NE(text_of(*c.report, year), "");
    EXPECT_EQ(Pointer_Peek::printer(*c.report), nullptr);
    EXPECT_EQ(Pointer_Peek::stream(*c.report), nullptr);
    // The colon-separated run is checked the same way; taken disposes of its result.
    taken(c.report->csv_report(year));
    EXPECT_EQ(Pointer_Peek::printer(*c.report), nullptr);
    EXPECT_EQ(Pointer_Peek::stream(*c.report), nullptr);
  }
}

}  // namespace
