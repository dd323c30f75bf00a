#ifndef REPORTS_OREPORT_H_
#define REPORTS_OREPORT_H_

#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/asset.h"
#include "core/asset_list.h"
#include "core/name_record.h"
#include "reports/print.h"

// The empty text of reports that have no banner, heading or title of a kind.
extern const std::string empty_string;

// The column counts that the reports hand to OReport, by kind of document.
constexpr int no_columns = 0;
constexpr int rda_life_columns = 2;          // remaining and useful life
constexpr int audited_amount_columns = 3;    // operating fund, replacement fund, total
constexpr int rda_amount_columns = 3;        // cost, fully funded, assigned
constexpr int unaudited_amount_columns = 1;  // cost
constexpr int row_title_fields = 2;          // number and name
// A whole colon-separated line: number, name, lives and amounts.
constexpr int audited_line_fields = row_title_fields + audited_amount_columns;
constexpr int rda_line_fields = row_title_fields + rda_life_columns + rda_amount_columns;
constexpr int unaudited_line_fields = row_title_fields + unaudited_amount_columns;
// Added to a document's year to give its report year.
constexpr int raw_year_offset = -1;
constexpr int same_year_offset = 0;

// The report interface through which the commands run a report, and the
// state every report shares. A report is bound to one kind of document: it
// refers to that kind's name list, name map and year documents, which the
// feed has filled before any report is made and nothing changes afterwards.
// Report years are document years plus the year offset (-1 for the raw
// reports). Reports are created with new and destroyed through OReport*.
class OReport {
 public:
  // value_columns and line_fields mean what their getters say: the raw
  // reports pass them the other way round.
  OReport(const std::vector<Name_Record*>& name_list, const std::map<std::int64_t, Name_Record*>& name_map,
          std::vector<Asset_List*>* documents, const std::string& file_name, int life_columns,
          int value_columns, int line_fields, int year_offset);
  // A report that reads no documents; the deriving class sets its years.
  OReport(const std::string& file_name, int year_offset);
  virtual ~OReport() = default;

  // Writes the text report of one report year to the stream.
  virtual void text_report(int year, std::ostream& out) = 0;
  virtual double remaining_life(Asset* asset) = 0;
  virtual double useful_life(Asset* asset) = 0;
  // The banner's last line ends where the year is written.
  virtual const std::string& banner() = 0;
  virtual const std::string& detail_heading() = 0;
  virtual const std::string& summary_heading() = 0;
  // Called once at the end of every command's run.
  virtual void finish() {}
  virtual const std::string& title() = 0;
  // The colon-separated lines of one report year, in a new vector the
  // caller owns; null when the report has no colon-separated form.
  virtual std::vector<std::string>* csv_report(int year) = 0;
  // The row titles of the all-years file, one per line of csv_report, in a
  // new vector the caller owns; null when there are none.
  virtual std::vector<std::string>* row_titles() = 0;
  // The column header of one year's lines, a constant of the report; or null.
  virtual const std::string* csv_header() = 0;

  const std::string& name() const { return file_name; }
  std::string page_prefix() const { return page_break; }
  void clear_page_break() { page_break = ""; }
  void set_page_break() { page_break = "\f"; }
  int heading_year(int document_year) const { return document_year + year_offset; }
  int report_year_offset() const { return year_offset; }
  void set_year_range(const std::vector<Asset_List*>& list);
  // The document whose year plus the offset is the report year, or null.
  Asset_List* year_list(int year) const;
  bool has_years() const { return documents != nullptr; }
  int first_year() const { return first; }
  int last_year() const { return last; }
  // Life columns of one year's colon-separated group: 2 where rows show the two lives, else 0.
  int life_columns() const { return life_count; }
  // Standard-name reports: the fields of a whole line; raw reports: the amount columns; name lists: 2.
  int line_fields() const { return field_count; }
  // Standard-name reports: the amount columns; raw reports: the fields of a whole line; name lists: 0.
  int value_columns() const { return value_count; }
  bool set_name_flag(bool value) { return name_flag = value; }
  // The error line of a report year that has no document.
  void report_missing_year(int year) const;

  static bool is_summary_only() { return summary_only; }
  static bool set_summary_only(bool value) { return summary_only = value; }

  static bool summary_only;

 protected:
  std::string file_name;
  std::string page_break;
  int column_widths[text_column_count];  // report_column_widths
  // Points `pointer` (current_printer or out) at what the operation that
  // makes it uses and puts the earlier value back when that operation ends,
  // so that the pointer never outlives what it points at.
  template <typename T>
  class Operation_Scope {
   public:
    Operation_Scope(T*& pointer, T& active) : pointer_(pointer), saved_(pointer) { pointer = &active; }
    ~Operation_Scope() { pointer_ = saved_; }
    Operation_Scope(const Operation_Scope&) = delete;
    Operation_Scope& operator=(const Operation_Scope&) = delete;

   private:
    T*& pointer_;
    T* saved_;
  };

  std::ostream* out = nullptr;       // the stream of the text operation in progress, else null
  Print* current_printer = nullptr;  // the printer of the operation in progress, else null
  const std::vector<Name_Record*>& names;
  const std::map<std::int64_t, Name_Record*>& name_map;
  std::vector<Asset_List*>* documents;  // not owned; null for a report without documents
  int year_offset;
  int first = 0;
  int last = 0;
  int life_count;
  int field_count;
  int value_count;
  bool name_flag = true;  // true: rows show the names written in the documents
  std::stringstream text_buffer;
};

#endif  // REPORTS_OREPORT_H_
