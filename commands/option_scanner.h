#ifndef COMMANDS_OPTION_SCANNER_H_
#define COMMANDS_OPTION_SCANNER_H_

// The option scanner: turns the argument vector into option characters, each
// with the text of its argument. The first call scans the whole vector into
// a list of items (permuting argv unless the short-option string begins with
// '+'); every call hands out the next item. Malformed options become
// complaints, written to std::cerr when handed out, for which the caller
// receives '?'. It scans once per process and never ends the program.
// An optional argument is the rest of the option's word (after "=" for a long
// option); a short option ending its word also takes the next word when that
// begins with "(". A lone "-" is an operand.

// The argument classes of a long option.
enum Argument_Class : int { argument_none = 0, argument_required = 1, argument_optional = 2 };

// One entry of a long-option table; a table ends with an entry whose name is
// empty (or null).
struct Long_Option {
  const char* name;
  int argument_class;  // an Argument_Class
  int* flag_target;    // never written through
  int value;           // the character handed out for this option
};

// The argument text of the item last handed out; "" when there is none or
// for a complaint. Points into the caller's argument words; never null.
extern const char* option_argument;

// The texts of the item kinds; complaints use kinds 3, 4 and 5.
extern const char* const option_messages[9];

// "LC" switches on case-insensitive names and option characters (handed out
// in lower case); any other text changes nothing. Only a call before the
// first scan has an effect.
void set_option_case_mode(const char* mode);

// The next option character, '?' for a complaint, 1 for an operand in
// in-order mode ('-' first in the short-option string), or -1 when no item
// is left (and on every later call).
int next_option(int argc, char** argv, const char* short_options, const Long_Option* long_options);
int next_short_option(int argc, char** argv, const char* short_options);

// For tests: forgets the scan and the case mode, as at program start.
void reset_option_scanner();

#endif  // COMMANDS_OPTION_SCANNER_H_
