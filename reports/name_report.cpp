/*
 * Lists the records of one name store, either as text lines of id and name or as colon-separated
 * lines under a name_flags:0 header. Each subclass binds the audited, reserve-study or budget
 * store and sets the name flag it is given.
 */
#include "reports/name_report.h"

#include "core/stores.h"
#include "reports/print.h"

namespace {

const std::string name_report_title = "Name Report";
const std::string audited_name_title = "Audited Name Report";
const std::string rda_name_title = "RDA Name Report";
const std::string unaudited_name_title = "Unaudited Name Report";

}  // namespace

void Name_Report::text_report(int, std::ostream& stream) {
  const Operation_Scope<std::ostream> scope(out, stream);
  PrintText text_printer(column_widths, false, 0, stream);
  for (Name_Record* record : names)
    text_printer.print_line(record->id_text() + (record->is_category() ? " " : "   ") + record->name());
}

std::vector<std::string>* Name_Report::csv_report(int) {
  // The header line comes first, then one id:name line per record; the vector is allocated here
  // and handed to the caller.
  std::vector<std::string>* lines = new std::vector<std::string>{"name_flags:0"};
  for (Name_Record* record : names) lines->push_back(record->id_text() + ":" + record->name());
  return lines;
}

const std::string& Name_Report::title() { return name_report_title; }

Audited_Name_Report::Audited_Name_Report(bool name_flag)
    : Name_Report(audited_name_list, audited_name_map, audited_documents, "Audited_Name_Report") {
  set_name_flag(name_flag);
}

const std::string& Audited_Name_Report::title() { return audited_name_title; }

RDA_Name_Report::RDA_Name_Report(bool name_flag)
    : Name_Report(rda_name_list, rda_name_map, rda_documents, "RDA_Name_Report") {
  set_name_flag(name_flag);
}

const std::string& RDA_Name_Report::title() { return rda_name_title; }

Unaudited_Name_Report::Unaudited_Name_Report(bool name_flag)
    : Name_Report(unaudited_name_list, unaudited_name_map, unaudited_documents, "Unaudited_Name_Report") {
  set_name_flag(name_flag);
}

const std::string& Unaudited_Name_Report::title() { return unaudited_name_title; }
