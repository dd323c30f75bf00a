#ifndef COMMANDS_REPORT_COMMANDS_H_
#define COMMANDS_REPORT_COMMANDS_H_

#include <string>

// A queued report command. Stand-in until the command line lands: the run
// settings and their dump come with it.
class Report_Commands {
 public:
  virtual ~Report_Commands() {}
  virtual void run() = 0;

  // The settings dump; minimal for now.
  static std::string settings_text();
};

#endif  // COMMANDS_REPORT_COMMANDS_H_
