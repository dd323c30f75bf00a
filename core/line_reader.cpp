#include "core/line_reader.h"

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

void Line_Reader::split(const std::string& text, std::vector<std::string>& tokens) const {
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator_, start)) != std::string::npos; start = end + 1)
    tokens.emplace_back(text, start, end - start);
  tokens.emplace_back(text, start, std::string::npos);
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
    tokens.clear();
    const std::string line = strip_cr(document[i]);
    tokens.push_back(line);
    split(line, tokens);
    token_count_ = static_cast<int>(tokens.size());
    callback_->process_line();
  }
  callback_->end_file();
}

bool Line_Reader::read_all(const Catalogue& catalogue) {
  callback_->begin();
  for (const Document& document : catalogue) read_document(document);
  callback_->end();
  done_ = true;
  return done_;
}
