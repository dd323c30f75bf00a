list(APPEND BRENVIK_SOURCES
  commands/command_line.cpp
  commands/csv_files.cpp
  commands/help_text.cpp
  commands/multi_year_report_command.cpp
  commands/option_handlers.cpp
  commands/option_scanner.cpp
  commands/rda_report_command.cpp
  commands/report_commands.cpp
  commands/report_file.cpp
  commands/report_files.cpp
  commands/report_queue.cpp
  commands/report_steps.cpp
  commands/single_year_report_command.cpp
)

list(APPEND BRENVIK_TESTS
  commands/command_line_program_test.cpp
  commands/command_line_test.cpp
  commands/command_line_test_support.cpp
  commands/csv_files_test.cpp
  commands/forensic_program_test.cpp
  commands/help_text_test.cpp
  commands/multi_year_real_test.cpp
  commands/multi_year_report_command_test.cpp
  commands/name_list_program_test.cpp
  commands/option_handlers_test.cpp
  commands/option_scanner_test.cpp
  commands/rda_report_command_test.cpp
  commands/report_command_test_support.cpp
  commands/report_commands_test.cpp
  commands/report_file_test.cpp
  commands/report_files_program_test.cpp
  commands/report_program_test.cpp
  commands/report_queue_test.cpp
  commands/single_year_report_command_test.cpp
  commands/standard_name_files_test.cpp
)
