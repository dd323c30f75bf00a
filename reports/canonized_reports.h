#ifndef REPORTS_CANONIZED_REPORTS_H_
#define REPORTS_CANONIZED_REPORTS_H_

#include <ostream>
#include <string>
#include <vector>

#include "reports/oreport.h"

// The standard-name reports: every year laid onto the rows of the kind's
// standard-name list, so that years compare line by line. They always show
// standard names, whatever name flag they are given.
class Canonized_Reports : public OReport {
 public:
  using OReport::OReport;

  // The merge with the standard list is not written yet: no text, no lines.
  void text_report(int year, std::ostream& out) override;
  void finish() override {}
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override;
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
