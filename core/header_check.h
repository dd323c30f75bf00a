#ifndef CORE_HEADER_CHECK_H_
#define CORE_HEADER_CHECK_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/asset_list.h"

// Reads year and rate (percent) from a yearly header's tokens and reports
// what is missing or out of bounds; true when nothing was reported. A year
// that cannot be read is reported as missing and leaves `year` unchanged.
bool parse_header(const std::vector<std::string>& tokens, int& year, double& inflation);

// A new, empty year document over the header's year and rate, made also
// when the header check fails (then `header_ok` is false); its vector has room
// for `room` assets.
Asset_List* year_document(const std::vector<std::string>& header, const std::string& title, std::size_t room,
                          bool& header_ok);

// "[need, have] " followed by the line: the text of a line with too few fields.
std::string short_line_text(int need, int have, const std::string& line);

// The skip rule of every input: field 1 empty, or field 2 present and empty.
bool blank_key_fields(const std::vector<std::string>& tokens);

// Removes leading and trailing blanks (code 32 only).
std::string trim(const std::string& text);
// The same without a copy: the part of the text between its outer blanks.
std::string_view trimmed(std::string_view text);
// True when the text holds nothing but blanks (code 32).
bool is_blank(std::string_view text);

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

// The numbers that repeat, ascending, once for every repeat.
std::vector<std::int64_t> repeated_ids(std::vector<std::int64_t> ids);
// The same for numbers already in ascending order.
std::vector<std::int64_t> sorted_repeats(const std::vector<std::int64_t>& ids);

// The start of a record line's trace: prefix, line number in three columns,
// ", ", token count and "] ".
std::string trace_head(const char* prefix, int line_number, int token_count);
// When `debug` is on, logs the trace head of the reader's current line, a
// blank and the whole line.
void trace_current_line(const char* prefix);

#endif  // CORE_HEADER_CHECK_H_
