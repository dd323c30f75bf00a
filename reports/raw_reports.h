#ifndef REPORTS_RAW_REPORTS_H_
#define REPORTS_RAW_REPORTS_H_

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "reports/oreport.h"
#include "reports/print.h"
#include "reports/report_fsm.h"

// The yearly reports that list one year document line by line in number
// order, under the names written in the document (name flag on) or the
// standard names, with the headings the document lacks raised from the
// name map; a document with rows on both sides of 600.000.00 always gets
// its revenue and expense headings, so that both sections close apart.
class Raw_Reports : public OReport {
 public:
  // value_columns is the fields of a whole line here, line_fields the amount columns.
  using OReport::OReport;

  void finish() override {}

 protected:
  // Runs the document of the report year through the state machine; an
  // error line and nothing printed when the year has no document.
  void run_fsm(int year, Print& printer);
  void feed_fsm(Print& printer, Asset_List& document, Report_Fsm& fsm);
  // Feed a heading row from the name map; false when none was fed.
  bool category_heading(std::int64_t number, Report_Line_Stack& stack, Report_Fsm& fsm);
  bool subcategory_heading(std::int64_t number, Report_Line_Stack& stack, Report_Fsm& fsm);
  // The input name with the name flag on, else the standard name.
  const std::string& shown_name(Asset* asset) const;

 private:
  struct Feed;
  void feed_asset(Asset* asset, Feed& feed);
  // Raises the missing revenue or expense heading.
  void raise_section(std::int64_t number, Feed& feed);
  Report_Entry item_row(Asset* asset, Feed& feed);
  Report_Entry heading_row(Asset* asset, Feed& feed);
};

class Audited_Report : public Raw_Reports {
 public:
  explicit Audited_Report(bool name_flag);

  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override;
};

class Unaudited_Report : public Raw_Reports {
 public:
  explicit Unaudited_Report(bool name_flag);

  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override;
};

// The reserve study by category; its rows carry the two lives.
class RDA_Cat_Report : public Raw_Reports {
 public:
  explicit RDA_Cat_Report(bool name_flag);

  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset* asset) override;
  double useful_life(Asset* asset) override;
  const std::string& banner() override;
  const std::string& detail_heading() override;
  const std::string& summary_heading() override;
  const std::string& title() override;
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override;
};

#endif  // REPORTS_RAW_REPORTS_H_
