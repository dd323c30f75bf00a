list(APPEND BRENVIK_SOURCES
  commands/command_line.cpp
  commands/report_commands.cpp
)

list(APPEND BRENVIK_TESTS
)
