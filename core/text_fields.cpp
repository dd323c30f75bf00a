/*
 * Builds fixed-width fields by appending blanks and text to a string, taking widths from the
 * header's padding and cut helpers, and takes a prefix of a separator run. For "n/a" at width 6,
 * append_right adds three blanks and then the text.
 */
#include "core/text_fields.h"

std::string blanks(std::size_t count) { return std::string(count, ' '); }

void append_blanks(std::string& out, std::size_t count) { out.append(count, ' '); }

void append_right(std::string& out, std::string_view text, int width) {
  append_blanks(out, field_padding(text.size(), width));
  out += text;
}

void append_left(std::string& out, std::string_view text, int width) {
  out += text;
  append_blanks(out, field_padding(text.size(), width));
}

void append_cut(std::string& out, std::string_view text, int width) {
  const std::size_t shown = field_cut(text.size(), width);
  out.append(text.data(), shown);
  // `shown` never exceeds the field's columns, so the blank count cannot wrap.
  append_blanks(out, field_columns(width) - shown);
}

std::string colon_run(const std::string& run, int n) {
  if (n < 0 || n > static_cast<int>(run.size())) return run;
  return run.substr(0, static_cast<std::size_t>(n));
}
