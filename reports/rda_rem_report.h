#ifndef REPORTS_RDA_REM_REPORT_H_
#define REPORTS_RDA_REM_REPORT_H_

#include <ostream>
#include <string>
#include <vector>

#include "reports/raw_reports.h"

// Remaining-life order of reserve-study assets: by remaining life (a life
// that is not a number after every number), then category text, then name
// (the standard name or the name written in the input line), then asset
// number, so that the order is total and does not depend on the order the
// document was in.
bool by_life_standard_name(Asset* a, Asset* b);
bool by_life_input_name(Asset* a, Asset* b);

// The sort keys of one asset (defined with the report).
struct Life_Key;

// The reserve study by remaining life: one group of items per whole number
// of years, each closed by a subtotal, the unfunded items apart after them,
// and a grand total of the funded ones. Text only: it has no
// colon-separated lines, though it names a header. It drives the printer
// itself, without the state machine.
class RDA_Rem_Report : public Raw_Reports {
 public:
  // Beside a standard-name category report the offset is that report's, so
  // that both pages of a year show the same study.
  explicit RDA_Rem_Report(bool name_flag, int year_offset = raw_year_offset);

  // Item rows are printed in summary mode too; only the heading follows it.
  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset* asset) override { return rda_remaining_life(asset); }
  double useful_life(Asset* asset) override { return rda_useful_life(asset); }
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  std::vector<std::string>* csv_report(int) override { return nullptr; }
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override;

  // The listing of one document; a document without items still gets its
  // heading, a zero subtotal and a zero grand total.
  void report_year(Print& printer, Asset_List& document);

 private:
  // An item row with the lives of its sort key.
  void print_item(Print& printer, const Life_Key& key);
};

#endif  // REPORTS_RDA_REM_REPORT_H_
