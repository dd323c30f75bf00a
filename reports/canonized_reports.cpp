#include "reports/canonized_reports.h"

#include "core/stores.h"
#include "reports/raw_reports.h"
#include "reports/report_texts.h"

namespace {

const std::string audited_canonized_title = "Audited Canonized Report";
const std::string unaudited_canonized_title = "Unaudited Canonized Report";
const std::string rda_canonized_title = "RDA Canonized Report";
const std::string audited_canonized_csv_header = "Op:Repl:Total:";
const std::string unaudited_canonized_csv_header = "Total:";
const std::string rda_canonized_csv_header = "rem:use:cost:fund:assign:";

}  // namespace

void Canonized_Reports::text_report(int, std::ostream&) {}

std::vector<std::string>* Canonized_Reports::csv_report(int) { return nullptr; }

std::vector<std::string>* Canonized_Reports::row_titles() { return nullptr; }

Audited_Canonized_Report::Audited_Canonized_Report(bool)
    : Canonized_Reports(audited_name_list, audited_name_map, audited_documents, "Audited_STD_Report", 0, 3, 5, 0) {
  set_name_flag(false);
}

const std::string& Audited_Canonized_Report::banner() { return audited_canonized_banner; }
const std::string& Audited_Canonized_Report::detail_heading() { return audited_canonized_detail_heading; }
const std::string& Audited_Canonized_Report::summary_heading() { return audited_canonized_summary_heading; }
const std::string& Audited_Canonized_Report::title() { return audited_canonized_title; }
const std::string* Audited_Canonized_Report::csv_header() { return &audited_canonized_csv_header; }

Unaudited_Canonized_Report::Unaudited_Canonized_Report(bool)
    : Canonized_Reports(unaudited_name_list, unaudited_name_map, unaudited_documents, "Unaudited_STD_Report", 0, 1,
                        3, 0) {
  set_name_flag(false);
}

const std::string& Unaudited_Canonized_Report::banner() { return unaudited_canonized_banner; }
const std::string& Unaudited_Canonized_Report::detail_heading() { return unaudited_canonized_detail_heading; }
const std::string& Unaudited_Canonized_Report::summary_heading() { return unaudited_canonized_summary_heading; }
const std::string& Unaudited_Canonized_Report::title() { return unaudited_canonized_title; }
const std::string* Unaudited_Canonized_Report::csv_header() { return &unaudited_canonized_csv_header; }

RDA_Canonized_Report::RDA_Canonized_Report(bool)
    : Canonized_Reports(rda_name_list, rda_name_map, rda_documents, "RDA_STD_Report", 2, 3, 7, 0) {
  set_name_flag(false);
}

double RDA_Canonized_Report::remaining_life(Asset* asset) { return rda_remaining_life(asset); }
double RDA_Canonized_Report::useful_life(Asset* asset) { return rda_useful_life(asset); }
const std::string& RDA_Canonized_Report::banner() { return rda_canonized_banner; }
const std::string& RDA_Canonized_Report::detail_heading() { return rda_canonized_detail_heading; }
const std::string& RDA_Canonized_Report::summary_heading() { return rda_canonized_summary_heading; }
const std::string& RDA_Canonized_Report::title() { return rda_canonized_title; }
const std::string* RDA_Canonized_Report::csv_header() { return &rda_canonized_csv_header; }

// Its own printer, with the two life fields, comes with the merge.
std::vector<std::string>* RDA_Canonized_Report::csv_report(int) { return nullptr; }
