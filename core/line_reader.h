#ifndef CORE_LINE_READER_H_
#define CORE_LINE_READER_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"

using Document = std::vector<std::string>;
using Catalogue = std::vector<Document>;

// All embedded documents in feed order.
extern const Catalogue input_files;

// Feeds documents line by line to its current callback. For line 0, `tokens`
// holds its fields only; for later lines token 0 is the whole line and
// tokens 1.. its fields, carriage returns removed.
class Line_Reader {
 public:
  explicit Line_Reader(char separator);

  // Walks the catalogue (the program's is `input_files`); returns true.
  bool read_all(const Catalogue& catalogue = input_files);
  void set_callback(Callback* callback) { callback_ = callback; }
  Callback* callback() const { return callback_; }

  int line_number() const { return line_number_; }
  int token_count() const { return token_count_; }
  // Removes field `index` (1 or above) of the current line; token 0 stays
  // the line as written, the token count follows.
  void drop_field(std::size_t index);
  std::string file_name() const { return file_name_; }

  static std::string strip_cr(const std::string& text);
  // Appends the fields of the text, which may be one of them: k separators
  // give k + 1 fields.
  void split(const std::string& text, std::vector<std::string>& fields) const;

  std::vector<std::string> tokens;

 private:
  void read_document(const Document& document);
  // Makes `tokens` the whole line and its fields, reusing their buffers.
  void load_line(const std::string& line);
  // Writes the fields of the text into fields[index].. (grown as needed);
  // returns the index after the last.
  std::size_t assign_fields(std::string_view text, std::vector<std::string>& fields, std::size_t index) const;

  int line_number_ = 0;
  bool done_ = false;
  int token_count_ = 0;
  char separator_;
  std::string file_name_;
  std::string stripped_;  // a line whose carriage returns are removed
  Callback* callback_ = nullptr;
};

extern Line_Reader* line_reader;

#endif  // CORE_LINE_READER_H_
