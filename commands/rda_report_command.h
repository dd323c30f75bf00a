#ifndef COMMANDS_RDA_REPORT_COMMAND_H_
#define COMMANDS_RDA_REPORT_COMMAND_H_

#include <string>
#include <vector>

#include "commands/report_commands.h"

// Runs the reserve-study category report (or its standard-name form) and the
// remaining-life report together over the years both have within the range:
// each year's category page, a form feed, the same year's remaining-life
// page; one file per year or one for all years, each later year after
// another form feed; "_Sum" after the name in summary mode. Text only: it
// writes no colon-separated file.
class RDA_Report_Command : public Report_Commands {
 public:
  RDA_Report_Command(OReport* report, OReport* second_report, const std::string& file_name)
      : Report_Commands(file_name, report, second_report) {}

  void run() override;

 private:
  void write_text_per_year(const std::vector<int>& years);
  void write_text_file(const std::vector<int>& years);
  // Both pages of a year; false after an error of a report, with its text.
  bool write_pages(int year, std::string& reason);
};

#endif  // COMMANDS_RDA_REPORT_COMMAND_H_
