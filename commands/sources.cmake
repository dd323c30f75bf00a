list(APPEND BRENVIK_SOURCES
  commands/command_line.cpp
  commands/csv_files.cpp
  commands/multi_year_report_command.cpp
  commands/report_commands.cpp
  commands/report_files.cpp
  commands/report_queue.cpp
)

list(APPEND BRENVIK_TESTS
  commands/multi_year_real_test.cpp
  commands/multi_year_report_command_test.cpp
  commands/report_queue_test.cpp
)
