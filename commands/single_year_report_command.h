#ifndef COMMANDS_SINGLE_YEAR_REPORT_COMMAND_H_
#define COMMANDS_SINGLE_YEAR_REPORT_COMMAND_H_

#include <string>

#include "commands/report_commands.h"

// Runs one report for the first year of the range, as set (not clamped):
// the name lists. The text file, named after the report, is written only
// one document per year and in full output; the colon-separated file
// whenever it is asked for. Never "_Sum".
class Single_Year_Report_Command : public Report_Commands {
 public:
  Single_Year_Report_Command(OReport* report, const std::string& file_name)
      : Report_Commands(file_name, report, nullptr) {}

  void run() override;

 private:
  void write_text(int year);
  void write_csv(int year);
};

#endif  // COMMANDS_SINGLE_YEAR_REPORT_COMMAND_H_
