#ifndef CORE_HEADER_CHECK_H_
#define CORE_HEADER_CHECK_H_

#include <cstdint>
#include <string>
#include <vector>

#include "core/asset_list.h"

class Line_Reader;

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

// A record line with a doubled colon after the number
// ("840.001.08::Tennis Court Maintenance:500"): field 2 empty, field 3 not,
// and one field more than `fields`, the fields of a line of its kind.
bool doubled_colon(const std::vector<std::string>& tokens, std::size_t fields);
// Reads such a line of the reader as if its doubled colon were one: fields 3
// onward become fields 2 onward. Any other line is left as it is.
void join_doubled_colon(Line_Reader& reader, std::size_t fields);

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
