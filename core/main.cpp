// brenvik: reads the association's embedded documents and writes the reports
// the command line asks for into VEK_Reports.
#include <csignal>
#include <iostream>
#include <string>

#include "commands/report_commands.h"
#include "commands/temporary_files.h"
#include "core/brenvik.h"
#include "core/logging.h"

namespace {

// A console pipe closed by its reader must not stop the reports (the lines
// it misses are dropped), and a file-size limit is a failed write that the
// report commands tell, not the end of the run.
void ignore_signals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

void echo_arguments(int argc, char** argv) {
  std::cout << "[" << argc << "]  " << argv[0] << "  ";
  if (argc > 1) std::cout << argv[1];
  std::cout << std::endl;
}

}  // namespace

// Exit status: 0 for a run without error lines, 1 after command-line errors,
// 2 for a run that went on past an error line.
int main(int argc, char** argv) {
  ignore_signals();
  install_signal_handlers();
  echo_arguments(argc, argv);
  open_log(std::string(argv[0]) + ".log");

  driver = new Brenvik();
  create_inputs();
  driver->read_input_files();
  delete_inputs();

  if (!driver->parse_command_line(argc, argv)) return 1;
  std::cout << Report_Commands::settings_text() << std::endl;
  driver->run_reports();
  log_line("\n\nBrenvik Complete");
  return error_lines_written() ? 2 : 0;
}
