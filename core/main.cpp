// brenvik: reads the association's embedded documents and writes the reports
// the command line asks for into VEK_Reports.
#include <iostream>
#include <string>

#include "commands/report_commands.h"
#include "core/brenvik.h"
#include "core/logging.h"

namespace {

void echo_arguments(int argc, char** argv) {
  std::cout << "[" << argc << "]  " << argv[0] << "  ";
  if (argc > 1) std::cout << argv[1];
  std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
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
  return 0;
}
