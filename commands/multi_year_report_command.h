#ifndef COMMANDS_MULTI_YEAR_REPORT_COMMAND_H_
#define COMMANDS_MULTI_YEAR_REPORT_COMMAND_H_

#include <string>
#include <vector>

#include "commands/report_commands.h"

// Runs one report over the year range (clamped to the report's years): text
// and colon-separated files as the settings ask, one per year or one for
// all years, named after the report with "_Sum" in summary mode. A year
// without a document gets an error line and no file. With `text_files`
// false it leaves the text files to another command and writes only the
// colon-separated ones (nothing when the settings ask for none).
class Multi_Year_Report_Command : public Report_Commands {
 public:
  Multi_Year_Report_Command(OReport* report, const std::string& file_name, bool text_files = true)
      : Report_Commands(file_name, report, nullptr), text_files(text_files) {}

  void run() override;
  bool writes_text() const { return text_files; }

 private:
  void write_text_per_year(const std::vector<int>& years);
  void write_text_file(const std::vector<int>& years);
  void write_csv_per_year(const std::vector<int>& years);
  void write_csv_file(const std::vector<int>& years);

  bool text_files;
};

#endif  // COMMANDS_MULTI_YEAR_REPORT_COMMAND_H_
