list(APPEND BRENVIK_SOURCES
  commands/command_line.cpp
  commands/help_text.cpp
  commands/option_handlers.cpp
  commands/option_scanner.cpp
  commands/report_commands.cpp
  commands/report_queue.cpp
)

list(APPEND BRENVIK_TESTS
  commands/help_text_test.cpp
)
