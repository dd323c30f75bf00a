#include "commands/multi_year_report_command.h"

#include "reports/oreport.h"

void Multi_Year_Report_Command::run() {
  int fbegin = get_begin();
  int fend = get_end();
  if (!report->has_years()) {
    fbegin = report->first_year();
    fend = report->last_year();
  }
  // A report without documents brings its own range; an empty one is
  // reported like a clamped range that came out empty.
  if (!check_years(fbegin, fend, report)) return;
  name_summary_files();
  const std::vector<int> years = years_with_documents({report}, fbegin, fend);
  if (is_text() && text_files) {
    if (multi)
      write_text_per_year(years);
    else
      write_text_file(years);
  }
  if (csv) {
    data_sep_width = report->life_columns();
    if (multi)
      write_csv_per_year(years);
    else
      write_csv_file(years);
  }
  report->finish();
}

void Multi_Year_Report_Command::write_text_per_year(const std::vector<int>& years) {
  report->clear_page_break();
  for (int year : years) {
    open_file(std::to_string(year) + "_" + file_name + ".txt");
    std::string reason;
    const bool written = text_of_year(report, year, reason);
    close_or_discard(written, reason);
  }
}

// Every year after the first begins its page with a form feed. A year whose
// report fails is reported and the file goes on with the next.
void Multi_Year_Report_Command::write_text_file(const std::vector<int>& years) {
  if (years.empty()) return;
  open_file(file_name + ".txt");
  for (int year : years) {
    std::string reason;
    if (!text_of_year(report, year, reason)) report_failed_year(year, reason);
    report->set_page_break();
  }
  close_file();
}

void Multi_Year_Report_Command::write_csv_per_year(const std::vector<int>& years) {
  std::vector<std::string>* titles = report->row_titles();
  const std::string* header = report->csv_header();
  for (int year : years) {
    std::vector<std::string>* lines = report->csv_report(year);
    if (lines != nullptr && !lines->empty()) write_year_csv(year, titles, header, *lines);
    delete lines;
  }
  delete titles;
}

void Multi_Year_Report_Command::write_csv_file(const std::vector<int>& years) {
  std::vector<std::string>* titles = report->row_titles();
  const std::string* header = report->csv_header();
  std::vector<Year_Lines> collected;
  for (int year : years) {
    std::vector<std::string>* lines = report->csv_report(year);
    if (lines != nullptr && !lines->empty())
      collected.push_back(Year_Lines{year, lines});
    else
      delete lines;
  }
  if (!collected.empty()) write_multi_year_csv(titles, header, collected);
  for (const Year_Lines& year : collected) delete year.lines;
  delete titles;
}
