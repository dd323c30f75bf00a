/*
 * Writes one report for the first year of the range as set, without clamping it to the report's
 * years. A text file is written only when the output is per year and full, a colon-separated file
 * whenever one is asked for, and the report is always finished.
 */
#include "commands/single_year_report_command.h"

#include <memory>
#include <vector>

#include "reports/oreport.h"

void Single_Year_Report_Command::run() {
  const int year = get_begin();
  if (is_text() && multi) {
    report->clear_page_break();
    if (!OReport::is_summary_only()) write_text(year);
  }
  if (csv) write_csv(year);
  report->finish();
}

// A text that fails halfway is reported and its file removed.
void Single_Year_Report_Command::write_text(int year) {
  open_file(file_name + ".txt");
  std::string reason;
  const bool written = text_of_year(report, year, reason);
  close_or_discard(written, reason);
}

void Single_Year_Report_Command::write_csv(int year) {
  open_file(file_name + ".csv");
  // A null line list still leaves an empty file.
  const std::unique_ptr<std::vector<std::string>> lines(report->csv_report(year));
  if (lines != nullptr)
    for (const std::string& line : *lines) file << line << "\n";
  close_file();
}
