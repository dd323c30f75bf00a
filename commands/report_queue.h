#ifndef COMMANDS_REPORT_QUEUE_H_
#define COMMANDS_REPORT_QUEUE_H_

#include <vector>

class Report_Commands;

// One of the parser's nine report records, by position: is it selected, and
// which command runs it (0 single-year, 1 multi-year, 2 reserve-study).
struct Queue_Choice {
  bool selected;
  int kind;
};

// Appends one command per selected record, in the order of the positions,
// each over a new report built with the name flag (the standard-name form
// when `canonized` is set). The reserve-study command stands in for the
// category and remaining-life records. Turns text on when neither text nor
// colon-separated output is.
void queue_report_commands(const std::vector<Queue_Choice>& choices, bool name_flag,
                           std::vector<Report_Commands*>& queue);

#endif  // COMMANDS_REPORT_QUEUE_H_
