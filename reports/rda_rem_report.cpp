#include "reports/rda_rem_report.h"

#include "core/stores.h"
#include "reports/report_texts.h"

namespace {

const std::string rda_rem_title = "RDA Rem Report";
const std::string rda_rem_csv_header = "rem:use:cost:fully:assign";

}  // namespace

RDA_Rem_Report::RDA_Rem_Report(bool name_flag)
    : Raw_Reports(rda_name_list, rda_name_map, rda_documents, "RDA_Life_Report", 2, 7, 3, -1) {
  set_name_flag(name_flag);
}

// The listing by remaining life is not written yet.
void RDA_Rem_Report::text_report(int, std::ostream&) {}

const std::string& RDA_Rem_Report::banner() { return rda_rem_banner; }
const std::string& RDA_Rem_Report::detail_heading() { return rda_rem_detail_heading; }
const std::string& RDA_Rem_Report::summary_heading() { return rda_rem_summary_heading; }
const std::string& RDA_Rem_Report::title() { return rda_rem_title; }
const std::string* RDA_Rem_Report::csv_header() { return &rda_rem_csv_header; }
