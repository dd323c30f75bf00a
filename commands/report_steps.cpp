// The steps of the year loops that the report commands share.
#include <exception>

#include "commands/report_commands.h"
#include "core/logging.h"
#include "reports/oreport.h"

// Narrows the range in place to the report's own years. With a report of 2000 to 2001 and 2010 to
// 2012 asked for, begin stays 2010 and end becomes 2001, so the error is logged and false
// returned.
bool Report_Commands::check_years(int& begin, int& end, OReport* report) {
  if (report->first_year() > begin) begin = report->first_year();
  if (report->last_year() < end) end = report->last_year();
  if (end >= begin) return true;
  log_error("End Year (" + std::to_string(end) + ") less than Begin Year (" + std::to_string(begin) + ")");
  return false;
}

void Report_Commands::name_summary_files() {
  if (OReport::is_summary_only()) file_name += "_Sum";
}

// A year is kept only when each report either has no per-year documents or has one for that year.
// The first report lacking the year is told, and the others are not checked for it. With no
// reports, every year is kept.
std::vector<int> Report_Commands::years_with_documents(std::initializer_list<OReport*> reports, int begin,
                                                       int end) {
  std::vector<int> years;
  for (int year = begin; year <= end; ++year) {
    bool found = true;
    for (OReport* report : reports) {
      if (!report->has_years() || report->year_list(year) != nullptr) continue;
      report->report_missing_year(year);
      found = false;
      break;
    }
    if (found) years.push_back(year);
  }
  return years;
}

// Any exception, standard or not, becomes the reason text and false, so the caller can discard the
// file and go on.
bool Report_Commands::text_of_year(OReport* text_report, int year, std::string& reason) {
  try {
    text_report->text_report(year, file);
    return true;
  } catch (const std::exception& error) {
    reason = error.what();
  } catch (...) {
    reason = "unknown error";
  }
  return false;
}

void Report_Commands::report_failed_year(int year, const std::string& reason) {
  log_error("Report of " + std::to_string(year) + " failed: " + reason);
}

void Report_Commands::close_or_discard(bool written, const std::string& reason) {
  if (written)
    close_file();
  else
    discard_file(reason);
}
