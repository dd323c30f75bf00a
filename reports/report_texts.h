#ifndef REPORTS_REPORT_TEXTS_H_
#define REPORTS_REPORT_TEXTS_H_

#include <string>

// Banners and column headings of the yearly and standard-name reports.
// A banner's last line ends in a blank and has no line break: the year is
// written right after it. A heading is an empty line, a column-title line
// and a column-name line without a line break.

extern const std::string audited_report_banner;
extern const std::string unaudited_report_banner;
extern const std::string rda_cat_banner;
extern const std::string rda_rem_banner;
extern const std::string audited_canonized_banner;
extern const std::string rda_canonized_banner;
extern const std::string unaudited_canonized_banner;
extern const std::string rda_intra_banner;

extern const std::string audited_report_detail_heading;
extern const std::string audited_report_summary_heading;
extern const std::string audited_canonized_detail_heading;
extern const std::string audited_canonized_summary_heading;
extern const std::string unaudited_report_detail_heading;
extern const std::string unaudited_report_summary_heading;
extern const std::string unaudited_canonized_detail_heading;
extern const std::string unaudited_canonized_summary_heading;
extern const std::string rda_cat_heading;
extern const std::string rda_rem_detail_heading;
extern const std::string rda_rem_summary_heading;
extern const std::string rda_canonized_detail_heading;
extern const std::string rda_canonized_summary_heading;

#endif  // REPORTS_REPORT_TEXTS_H_
