#ifndef CORE_HEADER_CHECK_H_
#define CORE_HEADER_CHECK_H_

#include <string>
#include <vector>

// Reads year and rate (percent) from a yearly header's tokens and reports
// what is missing or out of bounds; true when nothing was reported. A year
// that cannot be read is reported as missing and leaves `year` unchanged.
bool parse_header(const std::vector<std::string>& tokens, int& year, double& inflation);

// The skip rule of every input: field 1 empty, or field 2 present and empty.
bool blank_key_fields(const std::vector<std::string>& tokens);

// Removes leading and trailing blanks (code 32 only).
std::string trim(const std::string& text);

// Reads a decimal integer at the start of the text like strtol, within int;
// false when there is none or it does not fit.
bool leading_int(const std::string& text, int& value);
// Reads a number at the start of the text like strtod; false when there is none.
bool leading_double(const std::string& text, double& value);

#endif  // CORE_HEADER_CHECK_H_
