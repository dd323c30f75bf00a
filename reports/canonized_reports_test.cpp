/*
 * Checks that the three standard-name reports give one row per list entry, with zeros where a year
 * lacks an entry, and that row titles and value lines always pair. Canonized_Reports_Test builds a
 * small audited list and year in fresh stores; Trimmed_List takes entries out of that list for one
 * test. Canonized_Real_Test loads the full catalogue and compares whole pages with golden files,
 * then checks that every stored year pairs with its titles.
 */
#include "reports/canonized_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/line_reader.h"
#include "core/stores.h"
#include "core/test_support.h"
#include "reports/report_test_support.h"

namespace {

// Takes some numbers out of the audited name list while it lives (a report
// reads the list itself) and puts their records back, for the stores to free.
class Trimmed_List {
 public:
  // Numbers not in the list are skipped, so they are neither removed nor put back.
  explicit Trimmed_List(std::initializer_list<const char*> numbers) {
    for (const char* number : numbers) {
      const std::int64_t id = pack_asset_id(number);
      const auto found = std::find_if(audited_name_list.begin(), audited_name_list.end(),
                                      [id](const Name_Record* r) { return r->id() == id; });
      if (found == audited_name_list.end()) continue;
      removed_.push_back(*found);
      audited_name_list.erase(found);
    }
  }
  // The records go back at the end of the list, not where they were.
  ~Trimmed_List() { audited_name_list.insert(audited_name_list.end(), removed_.begin(), removed_.end()); }
  // Without copying, one set of records cannot be put back twice.
  Trimmed_List(const Trimmed_List&) = delete;
  Trimmed_List& operator=(const Trimmed_List&) = delete;

 private:
  std::vector<Name_Record*> removed_;
};

class Canonized_Reports_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_stores();
    // The year lacks 505.000.00, 505.000.02, 840.000.00 and 860.000.00, which get zero rows. Its
    // Dues and Power must print as the list's Fees and Electricity.
    add_names(audited_name_list, audited_name_map,
              {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Fees", "505.000.02:Late fees",
               "600.000.00:Expenses", "840.000.00:Repairs", "840.002.00:Custodial", "840.002.01:Janitor",
               "860.000.00:Utilities", "860.000.01:Electricity"});
    // The subcategory line carries an amount of its own, as 840.002.00 of 2011 does.
    add_audited_year(2001, {"500.000.00:Revenue", "505.000.01:Dues:1000::1000", "600.000.00:Expenses",
                            "840.002.00:Custodial:8027::8027", "840.002.01:Janitor:100::100",
                            "860.000.01:Power:900::900"});
  }
  void TearDown() override {
    // summary_only is set through a static, so it is cleared here to keep later tests in full
    // mode.
    OReport::set_summary_only(false);
    reset_stores();
  }
};

// One row per standard entry, standard names only, zero for what the year lacks.
TEST_F(Canonized_Reports_Test, EveryStandardEntryInNumberOrder) {
  Audited_Canonized_Report report(true);
  // Custodial Subtotal 8,127 is the subcategory's own 8,027 plus Janitor's 100; Expense Total
  // 9,027 adds Electricity's 900; the excess is 1,000 minus 9,027, which is -8,027.
  EXPECT_EQ(rows_of(report, 2001, 6),
            (std::vector<std::string>{
                "500 Revenue",
                "505 Assessments",
                "505.000.01 Assessments Fees $1,000.00 $0.00 $1,000.00",
                "505.000.02 Assessments Late fees $0.00 $0.00 $0.00",
                "Assessments Total $1,000.00 $0.00 $1,000.00",
                "Revenue Total $1,000.00 $0.00 $1,000.00",
                "600 Expenses",
                "840 Repairs",
                "",
                "840.002 Custodial $8,027.00 $0.00 $8,027.00",
                "840.002.01 Custodial Janitor $100.00 $0.00 $100.00",
                "Custodial Subtotal $8,127.00 $0.00 $8,127.00",
                "Repairs Total $8,127.00 $0.00 $8,127.00",
                "860 Utilities",
                "860.000.01 Utilities Electricity $900.00 $0.00 $900.00",
                "Utilities Total $900.00 $0.00 $900.00",
                "Expense Total $9,027.00 $0.00 $9,027.00",
                "Excess(deficiency) Total $-8,027.00 $0.00 $-8,027.00",
            }));
  // The third squeezed heading line shows the document year unchanged.
  EXPECT_EQ(squeezed(text_of(report, 2001))[2], "For 2001");
}

// Row titles and value lines pair line for line, in full and summary output.
TEST_F(Canonized_Reports_Test, TitlesAndValuesPair) {
  for (bool summary : {false, true}) {
    OReport::set_summary_only(summary);
    Audited_Canonized_Report report(false);
    const std::vector<std::string> titles = taken(report.row_titles());
    const std::vector<std::string> values = taken(report.csv_report(2001));
    ASSERT_EQ(titles.size(), values.size()) << summary;
    // For this list, 23 lines in full and 7 in summary.
    ASSERT_EQ(titles.size(), summary ? 7u : 23u);
    const std::size_t last = titles.size() - 1;
    // A title joined to its value line makes the whole CSV line, here the closing total.
    EXPECT_EQ(titles[last] + values[last], ":Excess(deficiency)  Total:-8027:0:-8027:");
  }
  OReport::set_summary_only(false);
  Audited_Canonized_Report report(false);
  const std::vector<std::string> titles = taken(report.row_titles());
  const std::vector<std::string> values = taken(report.csv_report(2001));
  // Titles carry the number and name, values the amounts; the first row is empty and category rows
  // have empty amount fields.
  const std::vector<std::string> first_rows = {":::::", "500.000.00:Revenue::::", ":::::", "505.000.00:Assessments::::",
                                               "505.000.01:Fees:1000:0:1000:", "505.000.02:Late fees:0:0:0:"};
  for (std::size_t k = 0; k < first_rows.size(); ++k) EXPECT_EQ(titles[k] + values[k], first_rows[k]) << k;
}

// An asset whose number is missing from the list, before its last entry or
// after it, is named in an error line and left out; nothing else moves.
TEST_F(Canonized_Reports_Test, AnAssetNotInTheListIsLeftOut) {
  // 505.000.01 lies before the list's last entry and 860.000.01 after it, so both logging paths of
  // report_year run.
  const Trimmed_List trimmed({"505.000.01", "860.000.01"});
  Audited_Canonized_Report report(true);
  Output_Capture capture;
  const std::vector<std::string> rows = rows_of(report, 2001, 6);
  EXPECT_EQ(capture.console(),
            "[ERROR] AssetID not in Name file for 505.000.01\n[ERROR] AssetID not in Name file for 860.000.01\n");
  // Late fees moves up to index 2 once the Fees row is gone, and Assessments Total falls to zero.
  EXPECT_EQ(rows[2], "505.000.02 Assessments Late fees $0.00 $0.00 $0.00");
  EXPECT_EQ(rows[3], "Assessments Total $0.00 $0.00 $0.00");
  // Expense Total 8,127 no longer holds Power's 900.
  EXPECT_EQ(std::vector<std::string>(rows.end() - 3, rows.end()),
            (std::vector<std::string>{"Utilities Total $0.00 $0.00 $0.00", "Expense Total $8,127.00 $0.00 $8,127.00",
                                      "Excess(deficiency) Total $-8,127.00 $0.00 $-8,127.00"}));
  capture.clear();
  // row_titles reads no year, so the two error lines come from csv_report alone, and the dropped
  // assets leave the line count equal.
  const std::vector<std::string> titles = taken(report.row_titles());
  EXPECT_EQ(taken(report.csv_report(2001)).size(), titles.size());
  EXPECT_EQ(capture.console(),
            "[ERROR] AssetID not in Name file for 505.000.01\n[ERROR] AssetID not in Name file for 860.000.01\n");
}

// Lives where the year has the item, empty fields where it has none.
TEST_F(Canonized_Reports_Test, ReserveStudyAndBudgetValueLines) {
  add_names(rda_name_list, rda_name_map, {"10.000.00:Parking Lot", "10.000.01:Overlay", "10.000.02:Repairs"});
  // The item's fields give lives 1 and 4 and amounts 1432, 1023.5 and 1023.
  add_rda_year(2000, {"10.000.00:Parking Lot", "10.000.02:Parking Lot:Asphalt Repairs:1:4:1432:1023.5:1023"});
  add_names(unaudited_name_list, unaudited_name_map,
            {"500.000.00:Revenue", "505.000.00:Assessments", "505.000.01:Fees", "600.000.00:Expenses"});
  add_unaudited_year(2000, {"500.000.00:INCOME", "505.000.01:Assessment Fees:442500", "600.000.00:EXPENSE"});
  RDA_Canonized_Report rda(true);
  // The missing 10.000.01 gets empty lives and zero amounts, the item its lives and amounts, and
  // the totals amounts only.
  EXPECT_EQ(taken(rda.csv_report(2000)),
            (std::vector<std::string>{":::::", ":::::", "::0:0:0:", "1:4:1432:1023.5:1023:", "::1432:1023.5:1023:",
                                      "::1432:1023.5:1023:"}));
  // Numbers are padded to three digits, so 10 shows as 010.
  EXPECT_EQ(taken(rda.row_titles()),
            (std::vector<std::string>{"::", "010.000.00:Parking Lot:", "010.000.01:Overlay:", "010.000.02:Repairs:",
                                      ":Parking Lot Total:", ":Grand  Total:"}));
  EXPECT_EQ(rows_of(rda, 2000, 7)[2], "010.000.02 Parking Lot Repairs 1 4 $1,432.00 $1,023.50 $1,023.00");
  Unaudited_Canonized_Report budget(false);
  // The unaudited report has one value field per line; the Fees amount 442500 recurs in the totals
  // that include it.
  EXPECT_EQ(taken(budget.csv_report(2000)),
            (std::vector<std::string>{":", ":", ":", ":", "442500:", "442500:", "442500:", ":", ":", "0:", "442500:"}));
  // The document's Assessment Fees prints as the list's Fees under Assessments.
  EXPECT_EQ(rows_of(budget, 2000, 6)[2], "505.000.01 Assessments Fees $442,500.00");
}

TEST_F(Canonized_Reports_Test, AYearWithoutDocumentIsAnErrorLine) {
  Audited_Canonized_Report report(false);
  Output_Capture capture;
  // Each call logs its own error line, text first, then CSV.
  EXPECT_EQ(text_of(report, 2002), "");
  EXPECT_EQ(taken(report.csv_report(2002)), std::vector<std::string>());
  EXPECT_EQ(capture.console(), "[ERROR] No document for report year 2002 of Audited_STD_Report\n"
                               "[ERROR] No document for report year 2002 of Audited_STD_Report\n");
}

class Canonized_Real_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The capture swallows loading output and ends with SetUp, so each test's console holds only
    // its own lines.
    Output_Capture quiet;
    feed_catalogue(input_files);
  }
  void TearDown() override { reset_stores(); }
};

// Golden pages checked line by line against the documents and the tables.
TEST_F(Canonized_Real_Test, TheBudgetAndStudyOf2000) {
  Unaudited_Canonized_Report budget(true);
  RDA_Canonized_Report study(true);
  Output_Capture capture;
  EXPECT_EQ(text_of(budget, 2000), golden_file("reports/testdata/2000_Unaudited_STD_Report.txt"));
  EXPECT_EQ(text_of(study, 2000), golden_file("reports/testdata/2000_RDA_STD_Report.txt"));
  // The closing total is the last squeezed line of the page.
  EXPECT_EQ(squeezed(text_of(budget, 2000)).back(), "Excess(deficiency) Total $6,732.00");
  EXPECT_EQ(squeezed(text_of(study, 2000)).back(), "Grand Total $501,077.00 $331,201.00 $329,542.00");
  EXPECT_EQ(capture.console(), "");
}

// Every stored year of every kind gives exactly one value line per title.
TEST_F(Canonized_Real_Test, EveryYearPairsWithTheTitles) {
  Audited_Canonized_Report audited(false);
  RDA_Canonized_Report study(false);
  Unaudited_Canonized_Report budget(false);
  Output_Capture capture;
  for (OReport* report : std::initializer_list<OReport*>{&audited, &study, &budget}) {
    const std::size_t titles = taken(report->row_titles()).size();
    // A year in range without a document would log an error and give no lines, so the empty
    // console also shows that each year from first to last has one.
    for (int year = report->first_year(); year <= report->last_year(); ++year)
      EXPECT_EQ(taken(report->csv_report(year)).size(), titles) << report->name() << " " << year;
  }
  EXPECT_EQ(capture.console(), "");
}

}  // namespace
