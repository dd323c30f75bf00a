#include "commands/command_line.h"

bool Command_Line::parse(int, char**) { return !failed_ && queue_ != nullptr; }
