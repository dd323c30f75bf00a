#ifndef CORE_FIELD_READERS_H_
#define CORE_FIELD_READERS_H_

#include <string>
#include <string_view>

// Readers of one field of a document line: blanks trimmed, and numbers read
// from the field's start as the C library reads them.

// Removes leading and trailing blanks (code 32 only).
std::string trim(const std::string& text);
// The same without a copy: the part of the text between its outer blanks.
std::string_view trimmed(std::string_view text);
// True when the text holds nothing but blanks (code 32).
bool is_all_blanks(std::string_view text);

// Reads a decimal integer at the start of the text like strtol, within int;
// false when there is none or it does not fit.
bool leading_int(const std::string& text, int& value);
// Reads a number at the start of the text like strtod, whatever its range
// (as atof reads it); false when there is none.
bool leading_double(std::string_view text, double& value);
// Reads a number at the start of the text like strtod; false when there is
// none, when it is not finite ("inf", "nan"), or when strtod reports a range
// error: beyond double, or so small that it underflows (to zero or to a
// subnormal value).
bool leading_number(std::string_view text, double& value);
// Reads an amount of a yearly document like leading_number, taking in
// thousands separators (a ',' between digits of the whole part followed by
// exactly three digits).
bool leading_amount(std::string_view text, double& value);

#endif  // CORE_FIELD_READERS_H_
