#ifndef REPORTS_FORENSIC_REPORT_H_
#define REPORTS_FORENSIC_REPORT_H_

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/stores.h"
#include "reports/oreport.h"

class Budget_Analysis;

// The year-over-year analysis: for report year y it compares the audited
// statements, the budgets and the reserve studies of y - 1 and y, in that
// order, into one stream. It reads no documents itself; its range starts a
// year after the first year all kinds allow. Text only.
class Forensic_Report : public OReport {
 public:
  explicit Forensic_Report(bool name_flag);

  // Sets the band from the delta setting and the inflation row of the year;
  // false (the row is then all zeros) when the table has no row for it.
  bool set_band(int year);
  // 0 when the ratio of the new amount to the inflated old one lies inside
  // the band (also for a NaN ratio); else +1 when the new amount is above
  // the inflated old one, -1 when below. A band of 0 compares the two to
  // the cent.
  int band_check(double old_amount, double new_amount, double rate) const;

  // The three analyses; an error line instead when the year before has no
  // inflation row.
  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return 0.0; }
  double useful_life(Asset*) override { return 0.0; }
  const std::string& banner() override { return empty_string; }
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  void finish() override {}
  const std::string& title() override;
  // Sets the band of the year; there are no colon-separated lines.
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override { return nullptr; }

  double get_error_band() const { return error_band; }
  double get_low_limit() const { return low_limit; }
  double get_high_limit() const { return high_limit; }
  const Inflation_Rate& get_inflation_row() const { return inflation_row; }

 private:
  double error_band = 0.0;
  double low_limit = 0.0;
  double high_limit = 0.0;
  Inflation_Rate inflation_row;
};

// The owner's documents of two years compared by a Budget_Analysis, with
// the band and inflation row the forensic report holds when it is built.
// The audited statements and the budgets differ only in their documents and
// title.
class Budget_Forensic_Report : public OReport {
 public:
  ~Budget_Forensic_Report() override;

  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return 0.0; }
  double useful_life(Asset*) override { return 0.0; }
  const std::string& banner() override { return empty_string; }
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  void finish() override {}
  std::vector<std::string>* csv_report(int) override { return nullptr; }
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override { return nullptr; }

 protected:
  // `fund_total` as for the Budget_Analysis.
  Budget_Forensic_Report(const Name_List& name_list, const Name_Map& name_map, Document_List* documents,
                         const std::string& title, Forensic_Report& report, bool fund_total);

 private:
  std::unique_ptr<Budget_Analysis> analysis;
};

// The audited statements of two years.
class Audited_Forensic_Report : public Budget_Forensic_Report {
 public:
  explicit Audited_Forensic_Report(Forensic_Report& report);
  const std::string& title() override;
};

// The budgets of two years.
class Unaudited_Forensic_Report : public Budget_Forensic_Report {
 public:
  explicit Unaudited_Forensic_Report(Forensic_Report& report);
  const std::string& title() override;
};

#endif  // REPORTS_FORENSIC_REPORT_H_
