// Fuzz target of the command line. Each input is an argument vector: its
// words split at NUL bytes, after the fixed program name. The option scanner
// and the parser run on it over year documents of the built-in years, with the
// console silenced; every run starts from the state at program start.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <streambuf>
#include <vector>

#include "commands/command_line.h"
#include "commands/option_handlers.h"
#include "commands/report_commands.h"
#include "core/logging.h"
#include "core/stores.h"
#include "reports/oreport.h"

namespace {

// Swallows everything written to it.
class Discard_Buffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

Discard_Buffer discard;

// The argument words, program name first, each with its NUL.
std::vector<std::vector<char>> split_words(const std::uint8_t* data, std::size_t size) {
  std::vector<std::vector<char>> words{{'b', 'r', 'e', 'n', 'v', 'i', 'k', '\0'}, {}};
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    words.back().push_back(c);
    if (c == '\0') words.emplace_back();
  }
  if (words.back().empty())
    words.pop_back();
  else
    words.back().push_back('\0');
  return words;
}

void push_years(Document_List* documents, int first, int last) {
  documents->push_back(new Asset_List(new std::vector<Asset*>(), "", first, 0));
  documents->push_back(new Asset_List(new std::vector<Asset*>(), "", last, 0));
}

// The first and last years of the built-in documents: --Year accepts 2000 to 2022.
void push_builtin_years() {
  push_years(audited_documents, 1999, 2022);
  push_years(unaudited_documents, 2000, 2023);
  push_years(rda_documents, 2000, 2023);
}

// Everything the parser writes goes back to its state at program start.
void reset_parse_state() {
  reset_command_line();
  Report_Commands::reset_settings();
  OReport::set_summary_only(false);
  debug = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  push_builtin_years();
  help_exit = [](int) {};
  std::cout.rdbuf(&discard);
  std::cerr.rdbuf(&discard);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::vector<char>> words = split_words(data, size);
  std::vector<char*> argv;
  for (std::vector<char>& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<Report_Commands*> queue;
  Command_Line command_line(&queue);
  command_line.parse(static_cast<int>(words.size()), argv.data());
  reset_parse_state();
  return 0;
}
