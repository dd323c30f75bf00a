#ifndef REPORTS_RDA_INTRA_REPORT_H_
#define REPORTS_RDA_INTRA_REPORT_H_

#include <ostream>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/asset_list.h"
#include "reports/oreport.h"
#include "reports/print.h"

// The 13 row titles of the issue summary: rows 0 to 3 name the totals, rows
// 4 to 12 the kinds of issue.
extern const std::vector<std::string> rda_intra_rows;

// Examines one reserve-study year on its own for figures that do not fit
// together: lives, missing or inconsistent amounts, and a fully funded value
// it calculates from cost and lives. Lists every asset that has issues with
// their texts, adds up the unfunded liability, and ends with a summary in
// text or colon-separated form. No command builds it.
//
// A year without a document gives an error line and no output.
class RDA_Intra_Report : public OReport {
 public:
  explicit RDA_Intra_Report(bool name_flag);

  void text_report(int year, std::ostream& stream) override;
  // The rows show no lives, like the other reports without lives.
  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override;
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  const std::string& title() override;
  // The asset rows (when printed) and the 13 summary lines, in a new vector
  // the caller owns; empty when the year has no document.
  std::vector<std::string>* csv_report(int year) override;
  // A new copy of rda_intra_rows, owned by the caller.
  std::vector<std::string>* row_titles() override { return new std::vector<std::string>(rda_intra_rows); }
  const std::string* csv_header() override { return nullptr; }

  // Examines the assets in document order and prints those with issues,
  // unless the summary flag or the colon-separated setting is on.
  void check_year(Print& printer, Asset_List& document);
  // Nothing when the check found no issue.
  void text_summary(Print& printer, Asset_List& document);
  // Always 13 lines, one field each, paired with rda_intra_rows.
  void csv_summary(Print& printer, Asset_List& document);

  int assets_examined() const { return examined; }
  int issues_found() const { return issues; }
  double unfunded_liability() const { return liability; }
  int issue_count(int row) const { return issue_counts[row]; }
  double lower_bound() const { return lower; }
  double upper_bound() const { return upper; }
  bool summary() const { return summary_flag; }

 private:
  void check_asset(const RDA_Asset& asset);
  void check_lives(const RDA_Asset& asset);
  void check_amounts(const RDA_Asset& asset);
  void check_calculated_value(const RDA_Asset& asset);
  bool outside_band(double ratio) const { return ratio < lower || ratio > upper; }
  void raise(int row, const std::string& text);
  void print_asset(Print& printer, RDA_Asset& asset);
  void write_totals(std::ostream& text) const;
  void write_rows(std::ostream& text) const;

  bool summary_flag;
  double lower;
  double upper;
  std::vector<std::string> issue_texts;
  int issue_counts[13] = {};
  int examined = 0;
  int issues = 0;
  double liability = 0.0;
};

#endif  // REPORTS_RDA_INTRA_REPORT_H_
