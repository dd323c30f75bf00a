#include "commands/report_queue.h"

#include "commands/multi_year_report_command.h"
#include "commands/report_commands.h"
#include "reports/canonized_reports.h"
#include "reports/raw_reports.h"

namespace {

enum Position {
  audited_position,
  audited_names_position,
  category_position,
  forensic_position,
  rda_position,
  rda_names_position,
  remaining_position,
  unaudited_position,
  unaudited_names_position,
  position_count
};

using Make_Report = OReport* (*)(bool canonized, bool name_flag);

OReport* make_audited(bool canonized, bool name_flag) {
  if (canonized) return new Audited_Canonized_Report(name_flag);
  return new Audited_Report(name_flag);
}

OReport* make_category(bool canonized, bool name_flag) {
  if (canonized) return new RDA_Canonized_Report(name_flag);
  return new RDA_Cat_Report(name_flag);
}

OReport* make_unaudited(bool canonized, bool name_flag) {
  if (canonized) return new Unaudited_Canonized_Report(name_flag);
  return new Unaudited_Report(name_flag);
}

// The report of each position; null where that report is not built yet.
const Make_Report report_makers[position_count] = {
    make_audited, nullptr, make_category, nullptr, nullptr, nullptr, nullptr, make_unaudited, nullptr,
};

// The command of a kind over its report; null for a kind not built yet.
Report_Commands* make_command(int kind, OReport* report) {
  if (kind == 1) return new Multi_Year_Report_Command(report, report->name());
  return nullptr;
}

bool skipped(const std::vector<Queue_Choice>& choices, int position) {
  const bool rda_selected = choices.size() > rda_position && choices[rda_position].selected;
  return rda_selected && (position == category_position || position == remaining_position);
}

}  // namespace

void queue_report_commands(const std::vector<Queue_Choice>& choices, bool name_flag,
                           std::vector<Report_Commands*>& queue) {
  for (int position = 0; position < position_count && position < static_cast<int>(choices.size()); ++position) {
    const Queue_Choice& choice = choices[static_cast<std::size_t>(position)];
    if (!choice.selected || skipped(choices, position) || report_makers[position] == nullptr) continue;
    if (choice.kind != 1) continue;
    OReport* report = report_makers[position](Report_Commands::is_canonized(), name_flag);
    queue.push_back(make_command(choice.kind, report));
  }
  if (!Report_Commands::is_text() && !Report_Commands::is_csv()) Report_Commands::set_text(true);
}
