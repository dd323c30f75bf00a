#ifndef COMMANDS_HELP_TEXT_H_
#define COMMANDS_HELP_TEXT_H_

#include <string>
#include <vector>

// The lines of the help text, built on the first call and kept.
const std::vector<std::string>& help_lines();

#endif  // COMMANDS_HELP_TEXT_H_
