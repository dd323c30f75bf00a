#ifndef REPORTS_NAME_REPORT_H_
#define REPORTS_NAME_REPORT_H_

#include <ostream>
#include <string>
#include <vector>

#include "reports/oreport.h"

// The lists of standard asset names of one kind, in number order. No
// banner, heading or totals; the year does not change them, and they print
// in full whatever the summary setting, which they neither read nor change.
class Name_Report : public OReport {
 public:
  Name_Report(const std::vector<Name_Record*>& name_list, const std::map<std::int64_t, Name_Record*>& name_map,
              std::vector<Asset_List*>* documents, const std::string& file_name)
      : OReport(name_list, name_map, documents, file_name, no_columns, no_columns, row_title_fields,
                same_year_offset) {}

  // One line per name: the number, then the name after one blank for a
  // category and after three for anything else.
  void text_report(int year, std::ostream& out) override;
  double remaining_life(Asset*) override { return -1.0; }
  double useful_life(Asset*) override { return -1.0; }
  const std::string& banner() override { return empty_string; }
  const std::string& detail_heading() override { return empty_string; }
  const std::string& summary_heading() override { return empty_string; }
  void finish() override {}
  const std::string& title() override;
  // "name_flags:0", then "number:name" per name.
  std::vector<std::string>* csv_report(int year) override;
  std::vector<std::string>* row_titles() override { return nullptr; }
  const std::string* csv_header() override { return nullptr; }
};

class Audited_Name_Report : public Name_Report {
 public:
  explicit Audited_Name_Report(bool name_flag);
  const std::string& title() override;
};

class RDA_Name_Report : public Name_Report {
 public:
  explicit RDA_Name_Report(bool name_flag);
  const std::string& title() override;
};

class Unaudited_Name_Report : public Name_Report {
 public:
  explicit Unaudited_Name_Report(bool name_flag);
  const std::string& title() override;
};

#endif  // REPORTS_NAME_REPORT_H_
