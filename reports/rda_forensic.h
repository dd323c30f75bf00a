#ifndef REPORTS_RDA_FORENSIC_H_
#define REPORTS_RDA_FORENSIC_H_

#include <ostream>
#include <string>
#include <vector>

#include "core/asset_list.h"
#include "core/cost_triple.h"
#include "core/stores.h"
#include "reports/forensic_support.h"
#include "reports/oreport.h"

class Forensic_Report;
class Print;

// The 31 issue texts of the reserve-study comparison; the index is the
// issue code. Trailing blanks are part of the texts.
extern const std::vector<std::string> rda_forensic_rows;

// The reserve studies of two consecutive years compared asset by asset:
// funding status, lives, cost and the fully funded and assigned values
// expected from last year's cost grown by inflation. Counts each finding,
// sums both years, the expected values and the unfunded liability, prints
// the assets with findings (unless summary output is on) and a summary.
// Built from the band and inflation row the forensic report holds then.
// The comparison and its checks are in rda_forensic.cpp; the text form with
// its heading and summary, and the colon-separated form, in
// rda_forensic_summary.cpp.
class RDA_Forensic_Report : public OReport {
 public:
  explicit RDA_Forensic_Report(Forensic_Report& report);

  // The analysis of year and year + 1; a log line and nothing written when
  // one of them has no study.
  void text_report(int year, std::ostream& stream) override;
  double remaining_life(Asset* asset) override;
  double useful_life(Asset* asset) override;
  const std::string& banner() override { return rda_forensic_banner; }
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  void finish() override {}
  const std::string& title() override;
  // The comparison's rows and the summary fields, in a new vector the caller
  // owns; null, after a log line, when a year is missing. Issue texts are
  // not part of it.
  std::vector<std::string>* csv_report(int year) override;
  // A new copy of the 31 issue texts, the caller's to free.
  std::vector<std::string>* row_titles() override;
  const std::string* csv_header() override { return nullptr; }

  void text_comparison(Asset_List& earlier, Asset_List& later, std::ostream& stream);
  void text_summary(Print& printer);
  void csv_summary(Print& printer);
  // Sorts both documents by number and leaves the counts and totals here.
  void compare_years(Print& printer, Asset_List& earlier, Asset_List& later);
  // The text and a line end on the report's stream; nowhere without one.
  void write_line(const std::string& text);

  static std::string count_field(int n);
  static std::string amount_field(double x);
  static std::string count_percent_fields(int n, int total);

  int issue_count(int code) const { return issue_counts[code]; }
  const Cost_Triple& calculated() const { return calculated_totals; }
  const Cost_Triple& this_year() const { return this_year_totals; }
  const Cost_Triple& last_year() const { return last_year_totals; }
  double unfunded() const { return unfunded_liability; }

 private:
  struct Step;
  void reset();
  void step(RDA_Asset* a, RDA_Asset* b, Step& s);
  void end_step(Print& printer, RDA_Asset* a, RDA_Asset* b, const Step& s);
  void check_matched(RDA_Asset* a, RDA_Asset* b, Step& s);
  bool check_funding(RDA_Asset* a, RDA_Asset* b);
  void check_remaining_life(RDA_Asset* a, RDA_Asset* b, Step& s);
  void check_useful_life(RDA_Asset* a, RDA_Asset* b);
  bool check_cost(RDA_Asset* a, RDA_Asset* b, const Step& s);
  void check_expected_values(RDA_Asset* a, RDA_Asset* b, Step& s);
  // The share of the expected cost that the elapsed part of the useful life
  // should have funded; a useful life of 0 counts as 1.
  double expected_funded(RDA_Asset* b, double expected_cost) const;
  void check_assigned_value(RDA_Asset* b, double funded);
  int add_liability(double assigned, double funded);
  void add_shortfall(double amount);
  void tail(Print& printer, const std::vector<Asset*>& assets, std::size_t from, bool earlier);
  void print_row(Print& printer, RDA_Asset* asset, double remaining, double useful);
  void raise(int code);
  void raise_expected(int code, double expected);
  bool find_years(int year, Asset_List*& earlier, Asset_List*& later);
  void cost_lines();
  void amount_line(const std::string& label, const Cost_Triple& amounts);
  void percent_line(const Cost_Triple& percents);
  void count_lines();
  void count_line(const std::string& value, int code);
  void issue_table();
  int issue_total() const;
  double issues_per_asset() const;
  double year_over_year_change() const;

  std::vector<std::string> issue_texts;
  std::string summary;  // the heading or summary lines being composed
  int issue_counts[31] = {};
  Cost_Triple calculated_totals;
  Cost_Triple this_year_totals;
  Cost_Triple last_year_totals;
  double unfunded_liability = 0.0;
  double rate;
  double error_band;
  Inflation_Rate inflation_row;
};

#endif  // REPORTS_RDA_FORENSIC_H_
