#ifndef REPORTS_RDA_REM_REPORT_H_
#define REPORTS_RDA_REM_REPORT_H_

#include <ostream>
#include <string>
#include <vector>

#include "reports/raw_reports.h"

// The reserve study by remaining life. Text only: it has no colon-separated
// lines, though it names a header.
class RDA_Rem_Report : public Raw_Reports {
 public:
  explicit RDA_Rem_Report(bool name_flag);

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
};

#endif  // REPORTS_RDA_REM_REPORT_H_
