#ifndef REPORTS_FORENSIC_SUPPORT_H_
#define REPORTS_FORENSIC_SUPPORT_H_

#include <string>

#include "core/stores.h"
#include "reports/oreport.h"

// Texts and helpers shared by the forensic analyses (the budget analysis,
// the reserve-study analysis and the forensic reports over them).

extern const std::string budget_banner_association;  // 38 blanks, the association, a line end
extern const std::string budget_banner_indent;       // 42 blanks
extern const std::string budget_banner_for;          // 47 blanks, "For "
extern const std::string audited_forensic_title;
extern const std::string unaudited_forensic_title;
extern const std::string rda_forensic_title;
extern const std::string rda_forensic_banner;
extern const std::string rda_forensic_column_titles;

// The error band of a --Delta percentage, as a fraction: the percentage /
// 100; 5% for a percentage below 0, which no command line gives.
double error_band_of(double delta_percent);

// 0 when the ratio of the amount to the expected amount lies inside the
// band of `error_band` (a fraction) around 1, a NaN ratio included; else +1
// when the amount is above the expected amount and -1 when below, whatever
// the sign of either. A band of 0 compares the two amounts as the reports
// show them, to the cent.
int band_side(double amount, double expected, double error_band);

// What a ratio or percentage whose base is zero prints instead of a number.
extern const std::string no_ratio_text;  // "n/a"

// The value in fixed notation with `decimals` decimals (classic locale), or
// no_ratio_text when its base is 0.
std::string ratio_text(double value, double base, int decimals);
// The same text appended to `out`.
void append_ratio(std::string& out, double value, double base, int decimals);

// The heading of an analysis summary: a page break, the two years and the
// title, then the estimated inflation, the price index and the band as
// percentages of three significant digits.
void append_summary_heading(std::string& out, int earlier_year, int later_year, const std::string& title,
                            double rate, double cpi, double error_band);

// Looks up the documents of year and year + 1 in the report; when one is
// missing, hands "<title>: from year <year> report does not exist." (or
// ":  to year " and year + 1) to `report_line` and returns false.
bool find_year_pair(const OReport& report, const std::string& title, int year,
                    void (*report_line)(const std::string&), Asset_List*& earlier, Asset_List*& later);

#endif  // REPORTS_FORENSIC_SUPPORT_H_
