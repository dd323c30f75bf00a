/*
 * Holds the banners and titles the forensic analyses print and the helpers they share. A delta
 * percentage becomes a fractional band, and band_side sorts an amount against its expected amount
 * by that band. Ratios with a zero base print n/a, summary headings are built, and find_year_pair
 * fetches the documents of two consecutive years or reports the first one missing.
 */
#include "reports/forensic_support.h"

#include <cmath>

#include "core/field_readers.h"
#include "core/number_text.h"
#include "core/text_fields.h"

const std::string budget_banner_association = blanks(38) + "Tarnwelden Homeowners Association\n";
const std::string budget_banner_indent = blanks(42);
const std::string budget_banner_for = blanks(47) + "For ";
const std::string audited_forensic_title = "Audited Forensic Report";
const std::string unaudited_forensic_title = "UnAudited Forensic Report";
const std::string rda_forensic_title = "RDA Forensic";
const std::string rda_forensic_banner =
    budget_banner_association + blanks(45) + "RDA Forensic Analysis\n" + blanks(47) + "For ";
// "Resereves" is the column's own spelling.
const std::string rda_forensic_column_titles =
    "\n" + blanks(78) + "Current" + blanks(5) + "Fully" + blanks(1) + "Funded" + blanks(4) + "Assigned\n" +
    " Asset ID" + blanks(4) + "Category" + blanks(9) + "Asset Name" + blanks(27) + "rem life" + blanks(4) +
    "Cost" + blanks(8) + "Resereves" + blanks(6) + "Reserves";

const std::string no_ratio_text = "n/a";

// NaN fails the < test, so NaN comes back as NaN; -3 gives 0.05.
double error_band_of(double delta_percent) { return delta_percent < 0 ? 0.05 : delta_percent / 100; }

namespace {

// The amount to the cent as its fixed text shows it, so that two amounts
// printed alike compare equal.
double shown_amount(double amount) {
  if (!std::isfinite(amount)) return amount;
  std::string text;
  // 1.035 x 3400 is 3518.9999999999995, printed as 3519.00 and read back as 3519, so it equals an
  // amount of 3519.
  append_fixed(text, amount, 2);
  double shown = amount;
  leading_double(text, shown);
  return shown;
}

}  // namespace

int band_side(double amount, double expected, double error_band) {
  if (error_band == 0) {
    amount = shown_amount(amount);
    expected = shown_amount(expected);
  }
  // 0 over 0 gives NaN, which fails both tests below and counts as inside; 50 over 0 gives
  // infinity, which is outside and gives +1.
  const double ratio = amount / expected;
  // Strict tests keep a ratio exactly at a limit inside: 87.5 against 100 at band 0.125 is 0.875
  // and gives 0.
  const bool outside = 1 - error_band > ratio || ratio > 1 + error_band;
  if (!outside) return 0;
  // The side of the ratio turns round for an expected amount below zero.
  return amount > expected ? 1 : -1;
}

std::string ratio_text(double value, double base, int decimals) {
  std::string text;
  append_ratio(text, value, base, decimals);
  return text;
}

void append_ratio(std::string& out, double value, double base, int decimals) {
  // Only a zero base is refused; the value is printed as given, not divided by the base, so a base
  // of -1 still prints 3.20.
  if (base == 0)
    out += no_ratio_text;
  else
    append_fixed(out, value, decimals);
}

void append_summary_heading(std::string& out, int earlier_year, int later_year, const std::string& title,
                            double rate, double cpi, double error_band) {
  out += "\f ";
  append_integer(out, earlier_year);
  out += " - ";
  append_integer(out, later_year);
  out += ' ';
  out += title;
  out += " Analysis Summary\n     Estimated inflation  ";
  // A rate of 0.035 prints as 3.5 and a price index of -0.004 as -0.4.
  append_general(out, rate * 100, 3);
  out += "%\n     Consumer Price Index ";
  append_general(out, cpi * 100, 3);
  out += "%\n     Error band +/- ";
  append_general(out, error_band * 100, 3);
  out += "%\n";
}

bool find_year_pair(const OReport& report, const std::string& title, int year,
                    void (*report_line)(const std::string&), Asset_List*& earlier, Asset_List*& later) {
  earlier = report.year_list(year);
  // The earlier year is looked up first, so when both are missing only its line is given.
  if (earlier == nullptr) {
    report_line(title + ": from year " + std::to_string(year) + " report does not exist.");
    return false;
  }
  later = report.year_list(year + 1);
  if (later == nullptr) {
    report_line(title + ":  to year " + std::to_string(year + 1) + " report does not exist.");
    return false;
  }
  return true;
}
