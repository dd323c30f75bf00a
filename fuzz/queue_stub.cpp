// The fuzz target's queue builder: parsing is what is fuzzed, so a parse that
// succeeds queues nothing and builds no report.
#include "commands/command_line.h"

void Command_Line::queue_reports(const Report_Install&, bool) {}
