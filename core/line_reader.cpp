#include "core/line_reader.h"

#include <cstring>

Line_Reader* line_reader = nullptr;

Line_Reader::Line_Reader(char separator) : separator_(separator) {}

std::string Line_Reader::strip_cr(const std::string& text) {
  if (text.find('\r') == std::string::npos) return text;
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != '\r') result += c;
  return result;
}

// The text may be one of the fields: appending can move it, so the fields
// are cut from a copy.
void Line_Reader::split(const std::string& text, std::vector<std::string>& fields) const {
  const std::string copy = text;
  assign_fields(copy, fields, fields.size());
}

void Line_Reader::read_document(const Document& document) {
  // An empty document (none is embedded) is announced with an empty name.
  tokens.clear();
  split(document.empty() ? std::string() : strip_cr(document[0]), tokens);
  line_number_ = 0;
  file_name_ = tokens[0];
  callback_->begin_file();
  for (std::size_t i = 1; i < document.size(); ++i) {
    ++line_number_;
    load_line(document[i]);
    token_count_ = static_cast<int>(tokens.size());
    callback_->process_line();
  }
  callback_->end_file();
}

// The token strings live from line to line: assigning into them needs no
// allocation once they have grown to the document's widest fields.
void Line_Reader::load_line(const std::string& line) {
  const bool has_cr = std::string_view(line).find('\r') != std::string_view::npos;
  if (has_cr) stripped_ = strip_cr(line);
  const std::string& text = has_cr ? stripped_ : line;
  if (tokens.empty()) tokens.emplace_back();
  tokens[0].assign(text);
  tokens.resize(assign_fields(text, tokens, 1));
}

std::size_t Line_Reader::assign_fields(std::string_view text, std::vector<std::string>& fields,
                                       std::size_t index) const {
  const char* start = text.data();
  const char* const end = start + text.size();
  for (;;) {
    const char* found = static_cast<const char*>(std::memchr(start, separator_, end - start));
    const char* const stop = found != nullptr ? found : end;
    const std::size_t length = static_cast<std::size_t>(stop - start);
    if (index < fields.size()) {
      // assign would check for an overlap, which cannot occur here
      fields[index].clear();
      fields[index].append(start, length);
    } else {
      fields.emplace_back(start, length);
    }
    ++index;
    if (found == nullptr) return index;
    start = found + 1;
  }
}

void Line_Reader::drop_field(std::size_t index) {
  if (index == 0 || index >= tokens.size()) return;
  tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(index));
  token_count_ = static_cast<int>(tokens.size());
}

bool Line_Reader::read_all(const Catalogue& catalogue) {
  callback_->begin();
  for (const Document& document : catalogue) read_document(document);
  callback_->end();
  done_ = true;
  return done_;
}
