#ifndef COMMANDS_COMMAND_LINE_H_
#define COMMANDS_COMMAND_LINE_H_

#include <vector>

class Report_Commands;

// Parses the options into the run settings and queues one command per
// selected report. Stand-in until the option parser lands: accepts anything
// and queues nothing.
class Command_Line {
 public:
  explicit Command_Line(std::vector<Report_Commands*>* queue) : queue_(queue) {}

  bool parse(int argc, char** argv);

 private:
  bool failed_ = false;
  std::vector<Report_Commands*>* queue_;
};

#endif  // COMMANDS_COMMAND_LINE_H_
