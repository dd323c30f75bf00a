#ifndef COMMANDS_OPTION_HANDLERS_H_
#define COMMANDS_OPTION_HANDLERS_H_

#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/option_scanner.h"

// The option table: one row per option drives the scanner's tables, the
// keyword matching and the handlers, so that adding an option is one row.

// What a keyword may change besides the run settings.
struct Keyword_Target {
  Report_Install* install;
  bool* name_flag;
};
using Keyword_Action = void (*)(Keyword_Target& target);

// A lower-case keyword and what it does; a null action does nothing.
struct Keyword {
  std::string word;
  Keyword_Action action;
};

// What `parse` keeps while it reads the options.
struct Parse_State {
  std::vector<std::string> options;  // items of the current option
  Report_Install install = new_install();
  Seen_Flags flag{};
  bool name_flag = false;
};

// Acts on one occurrence of the option; true when it found an error.
using Option_Handler = bool (*)(Command_Line& command_line, Parse_State& state);

struct Option_Row {
  const char* long_name;
  int character;       // as handed out for the long name, upper case
  int argument_class;  // an Argument_Class
  int seen;            // its Seen_Option, or -1
  const char* keyword_name;  // the option as keyword errors name it
  std::vector<Keyword> keywords;  // in matching order: the first that fits wins
  Keyword_Action empty_list;
  Option_Handler handle;
};

extern const std::vector<Option_Row> option_table;
// The row of an upper-case option character, or null.
const Option_Row* option_row(int character);

// The scanner's view of the table: the short-option string, and the long
// options closed by an entry with an empty name.
extern const std::string short_options;
extern const std::vector<Long_Option> long_options;

// For tests: the --Year message texts are built again on the next call.
void reset_year_texts();

// How the help handler ends the process: std::exit. Only the fuzz target
// points it elsewhere, at a function that returns, so that one --Help does
// not end a whole fuzzing run; the handler then returns without an error.
extern void (*help_exit)(int status);

#endif  // COMMANDS_OPTION_HANDLERS_H_
