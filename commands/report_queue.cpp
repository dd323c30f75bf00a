/*
 * Builds the run's queue of report commands from the parser's install records. For each selected
 * position, a table indexed by position makes the report, in its standard-name form when canonized
 * output is on. make_command then wraps that report in the command its record's kind names. When
 * the reserve-study position is selected, the category and remaining-life positions get no report
 * of their own; the category position gets only a colon-separated command, and only when that
 * output is on. Report ownership passes to the command, and a report left without a command is
 * deleted.
 */
#include "commands/report_queue.h"

#include "commands/multi_year_report_command.h"
#include "commands/rda_report_command.h"
#include "commands/report_commands.h"
#include "commands/single_year_report_command.h"
#include "reports/canonized_reports.h"
#include "reports/forensic_report.h"
#include "reports/name_report.h"
#include "reports/raw_reports.h"
#include "reports/rda_rem_report.h"

namespace {

using Make_Report = OReport* (*)(bool canonized, bool name_flag);

// Canonized output picks the standard-name class; otherwise the raw class is built, and both take
// the name flag.
OReport* make_audited(bool canonized, bool name_flag) {
  if (canonized) return new Audited_Canonized_Report(name_flag);
  return new Audited_Report(name_flag);
}

OReport* make_category(bool canonized, bool name_flag) {
  if (canonized) return new RDA_Canonized_Report(name_flag);
  return new RDA_Cat_Report(name_flag);
}

// The forensic report has one form, so canonized output does not change it; the tests expect
// "Forensic_Report" either way.
OReport* make_forensic(bool, bool name_flag) { return new Forensic_Report(name_flag); }

OReport* make_audited_names(bool, bool name_flag) { return new Audited_Name_Report(name_flag); }

OReport* make_rda_names(bool, bool name_flag) { return new RDA_Name_Report(name_flag); }

// Remaining-life likewise ignores canonized output; the tests expect "RDA_Life_Report" with it on
// or off.
OReport* make_remaining(bool, bool name_flag) { return new RDA_Rem_Report(name_flag); }

OReport* make_unaudited_names(bool, bool name_flag) { return new Unaudited_Name_Report(name_flag); }

OReport* make_unaudited(bool canonized, bool name_flag) {
  if (canonized) return new Unaudited_Canonized_Report(name_flag);
  return new Unaudited_Report(name_flag);
}

// The report of each position. The reserve-study position builds the
// category report; its command adds the remaining-life report.
struct Maker_Row {
  // Checked only by the position-order assertion; lookups index the table by position instead.
  Install_Position position;
  // Called as make(canonized, name_flag); a null entry would be called through, which
  // every_maker_set rules out at compile time.
  Make_Report make;
};
constexpr Maker_Row report_makers[] = {
    {audited_position, make_audited},
    {audited_names_position, make_audited_names},
    {category_position, make_category},
    {forensic_position, make_forensic},
    {rda_position, make_category},
    {rda_names_position, make_rda_names},
    {remaining_position, make_remaining},
    {unaudited_position, make_unaudited},
    {unaudited_names_position, make_unaudited_names},
};

// Runs at compile time over the whole table, so a missing maker stops the build instead of
// crashing a run.
constexpr bool every_maker_set() {
  for (const Maker_Row& row : report_makers)
    if (row.make == nullptr) return false;
  return true;
}
// queue_report_commands reads report_makers[position], so row i must hold position i or a
// selection would build another position's report.
static_assert(in_position_order(report_makers), "one report maker per install position, in position order");
static_assert(every_maker_set(), "every install position has a report maker");

// The command of a kind over its report; null for a kind that names none.
Report_Commands* make_command(int kind, OReport* report, bool name_flag) {
  // Single- and multi-year commands take the report's own name, the "Audited_RAW_Report" or
  // "Audited_Name_Report" the tests read back.
  if (kind == single_year_command) return new Single_Year_Report_Command(report, report->name());
  if (kind == multi_year_command) return new Multi_Year_Report_Command(report, report->name());
  // The remaining-life page shows the same study as the category page.
  if (kind == rda_command)
    return new RDA_Report_Command(report, new RDA_Rem_Report(name_flag, report->report_year_offset()), report->name());
  // Any other kind gets no command, and the caller then deletes the report it made.
  return nullptr;
}

// The reserve-study command prints the category and remaining-life reports.
bool skipped(const Report_Install& install, int position) {
  // The size check keeps a short install from being indexed past its end; such an install counts
  // as having no reserve-study selection.
  const bool rda_selected = install.size() > rda_position && install[rda_position].selected;
  return rda_selected && (position == category_position || position == remaining_position);
}

// The reserve-study command writes text only, so a category report asked
// for beside it still owes its colon-separated files.
Report_Commands* make_category_csv(bool name_flag) {
  // Follows the canonized setting at call time, so with it on the command is named
  // "RDA_STD_Report".
  OReport* report = make_category(Report_Commands::is_canonized(), name_flag);
  // The false argument makes writes_text() return false, which the tests label "csv", so no text
  // files are written that would sit beside the reserve-study command's.
  return new Multi_Year_Report_Command(report, report->name(), false);
}

}  // namespace

void queue_report_commands(const Report_Install& install, bool name_flag, std::vector<Report_Commands*>& queue) {
  // Stops at whichever is shorter, the table's install_count or the records given, so neither is
  // read past its end.
  for (int position = 0; position < install_count && position < static_cast<int>(install.size()); ++position) {
    const Report_Option& option = install[static_cast<std::size_t>(position)];
    if (!option.selected) continue;
    if (skipped(install, position)) {
      // With colon-separated output off, a category record beside the reserve-study command adds
      // nothing to the queue.
      if (position == category_position && Report_Commands::is_csv()) queue.push_back(make_category_csv(name_flag));
      continue;
    }
    // The maker is chosen by position; the record's kind only picks the command.
    OReport* report = report_makers[position].make(Report_Commands::is_canonized(), name_flag);
    Report_Commands* command = make_command(option.kind, report, name_flag);
    // No command will own the report, so it is freed here rather than leaked.
    if (command == nullptr) {
      delete report;
      continue;
    }
    queue.push_back(command);
  }
  // Runs even when nothing was queued; with colon-separated output on, text stays off.
  if (!Report_Commands::is_text() && !Report_Commands::is_csv()) Report_Commands::set_text(true);
}

// Appends to the command line's own queue, which must already exist since it is dereferenced.
void Command_Line::queue_reports(const Report_Install& install, bool name_flag) {
  queue_report_commands(install, name_flag, *queue);
}
