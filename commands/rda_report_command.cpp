#include "commands/rda_report_command.h"

#include "reports/oreport.h"

// The second clamp starts from the first one's range, so the years left are
// those of both reports; an empty range is an error line and no output.
void RDA_Report_Command::run() {
  if (report == nullptr || second_report == nullptr) return;
  int begin = get_begin();
  int end = get_end();
  if (!check_years(begin, end, report) || !check_years(begin, end, second_report)) return;
  name_summary_files();
  const std::vector<int> years = years_with_documents({report, second_report}, begin, end);
  if (is_text()) {
    if (multi)
      write_text_per_year(years);
    else
      write_text_file(years);
  }
  report->finish();
  second_report->finish();
}

bool RDA_Report_Command::write_pages(int year, std::string& reason) {
  if (!text_of_year(report, year, reason)) return false;
  file << "\f";
  return text_of_year(second_report, year, reason);
}

void RDA_Report_Command::write_text_per_year(const std::vector<int>& years) {
  report->clear_page_break();
  for (int year : years) {
    open_file(std::to_string(year) + "_" + file_name + ".txt");
    std::string reason;
    const bool written = write_pages(year, reason);
    close_or_discard(written, reason);
  }
}

// The command writes the form feeds itself; the reports' page breaks stay
// empty. A year whose text fails is reported and the file goes on.
void RDA_Report_Command::write_text_file(const std::vector<int>& years) {
  if (years.empty()) return;
  open_file(file_name + ".txt");
  for (int year : years) {
    if (year != years.front()) file << "\f";
    std::string reason;
    if (!write_pages(year, reason)) report_failed_year(year, reason);
  }
  close_file();
}
