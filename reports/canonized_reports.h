#ifndef REPORTS_CANONIZED_REPORTS_H_
#define REPORTS_CANONIZED_REPORTS_H_

#include <ostream>
#include <string>
#include <vector>

#include "reports/oreport.h"
#include "reports/print.h"
#include "reports/report_fsm.h"

// The standard-name reports: every year laid onto the rows of the kind's
// standard-name list, one row per entry in number order, with zero amounts
// where the year lacks the entry, so that years compare line by line and
// every year's lines pair with the one list of row titles. An asset whose
// number is not in the list is left out with an error line. They always
// show standard names, whatever name flag they are given.
class Canonized_Reports : public OReport {
 public:
  using OReport::OReport;

  void text_report(int year, std::ostream& out) override;
  void finish() override {}
  // Value lines only: the number and name of each come from row_titles.
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override;

  // Runs the document of the report year through a state machine over the
  // printer; an error line and nothing printed when the year has none.
  void run_fsm(int year, Print& printer);
  void report_year(Asset_List& document, Report_Fsm& fsm);

 protected:
  Report_Entry asset_entry(Asset* asset);
  Report_Entry standard_entry(Name_Record& record);
};

class Audited_Canonized_Report : public Canonized_Reports {
 public:
  explicit Audited_Canonized_Report(bool name_flag);

  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  const std::string* csv_header() override;
};

class Unaudited_Canonized_Report : public Canonized_Reports {
 public:
  explicit Unaudited_Canonized_Report(bool name_flag);

  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  const std::string* csv_header() override;
};

class RDA_Canonized_Report : public Canonized_Reports {
 public:
  explicit RDA_Canonized_Report(bool name_flag);

  double remaining_life(Asset* asset) override;
  double useful_life(Asset* asset) override;
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  std::vector<std::string>* csv_report(int year) override;
  const std::string* csv_header() override;
};

#endif  // REPORTS_CANONIZED_REPORTS_H_
