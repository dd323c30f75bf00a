#include "commands/command_line.h"
#include "commands/report_commands.h"

// Stand-in for the queue builder, to be replaced when the reports land: it
// queues nothing yet, but some output is always asked for.
void Command_Line::queue_reports(const Report_Install&, bool) {
  if (!Report_Commands::is_text() && !Report_Commands::is_csv()) Report_Commands::set_text(true);
}
