#ifndef CORE_TEXT_FIELDS_H_
#define CORE_TEXT_FIELDS_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Composing fixed-width text fields in a string, laid out as a stream field
// of the width would be, and the character tests the readers share. Text
// composed in a stream may keep std::setw; these are for text built in a
// string or a buffer.

// ASCII only, whatever the locale.
inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
// A blank, a tab, a line end, a vertical tab, a form feed or a carriage return.
inline bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The columns of a field of the width; a negative width has none.
inline std::size_t field_columns(int width) { return static_cast<std::size_t>(std::max(width, 0)); }
// The blanks that fill a field of the width around a text of the size; none
// when the text fills it or is longer (a longer text is kept whole).
inline std::size_t field_padding(std::size_t size, int width) {
  const std::size_t columns = field_columns(width);
  return size < columns ? columns - size : 0;
}
// How much of a text of the size a field of the width shows when it cuts.
inline std::size_t field_cut(std::size_t size, int width) { return std::min(size, field_columns(width)); }

// `count` blanks.
std::string blanks(std::size_t count);
void append_blanks(std::string& out, std::size_t count);
// As std::right << std::setw(width): blanks first.
void append_right(std::string& out, std::string_view text, int width);
// As std::left << std::setw(width): blanks after.
void append_left(std::string& out, std::string_view text, int width);
// The text cut to the width and padded on the right to it.
void append_cut(std::string& out, std::string_view text, int width);

// The first n characters of a run of separators; a count below 0 or past
// the run's end is the whole run.
std::string colon_run(const std::string& run, int n);

#endif  // CORE_TEXT_FIELDS_H_
