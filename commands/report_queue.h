#ifndef COMMANDS_REPORT_QUEUE_H_
#define COMMANDS_REPORT_QUEUE_H_

#include <vector>

#include "commands/command_line.h"

class Report_Commands;

// Appends one command per selected record of the parser's nine (by
// position; the record's kind names the command), in position order,
// each over a new report built with the name flag (the standard-name form
// when `canonized` is set). The reserve-study command stands in for the
// category and remaining-life records; with colon-separated output on, a
// selected category record still gets a command, at its place, that writes
// its colon-separated files only. Turns text on when neither text nor
// colon-separated output is.
// Command_Line::queue_reports does this on the parser's queue.
void queue_report_commands(const Report_Install& install, bool name_flag, std::vector<Report_Commands*>& queue);

#endif  // COMMANDS_REPORT_QUEUE_H_
