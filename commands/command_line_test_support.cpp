/*
 * Test helpers that turn words into a writable argv, run a Command_Line parse on a queue that
 * frees its commands, and capture what the parse writes. The fixture resets parser, settings and
 * stores, then pushes empty documents of fixed years. TearDown resets everything again, so no test
 * sees another's state.
 */
#include "commands/command_line_test_support.h"

#include "commands/command_line.h"
#include "commands/report_commands.h"
#include "core/test_support.h"
#include "reports/oreport.h"

const std::string closing_error =
    "[ERROR] One or more command line errors detected - we just can't go on\n";

Argument_Vector::Argument_Vector(const std::vector<std::string>& words) {
  // A fixed program word goes first, so argc counts it and the caller's words start at argv[1].
  words_.emplace_back(std::vector<char>{'b', 'r', 'e', 'n', 'v', 'i', 'k', '\0'});
  for (const std::string& word : words) {
    std::vector<char> text(word.begin(), word.end());
    text.push_back('\0');
    words_.push_back(text);
  }
  // Pointers are taken only once words_ is complete; the trailing null makes argv[argc] null.
  for (std::vector<char>& word : words_) pointers_.push_back(word.data());
  pointers_.push_back(nullptr);
}

std::vector<std::string> Argument_Vector::words() const {
  std::vector<std::string> words;
  // Reads through pointers_ rather than words_, so any reordering of argv shows; it skips the
  // program word and the null. For two words pointers_ has four entries and i runs from 1 to 2.
  for (std::size_t i = 1; i + 1 < pointers_.size(); ++i) words.emplace_back(pointers_[i]);
  return words;
}

Parse_Run parse_words(const std::vector<std::string>& words) {
  Argument_Vector arguments(words);
  Command_Queue queue;
  Output_Capture output;
  // The queue is declared before the Command_Line that fills it, so it outlives the parse.
  Command_Line command_line(&queue);
  const bool accepted = command_line.parse(arguments.argc(), arguments.argv());
  return Parse_Run{accepted, output.console(), output.log(), output.errors()};
}

void push_years(Document_List* documents, std::initializer_list<int> years) {
  for (int year : years) documents->push_back(new Asset_List(new std::vector<Asset*>(), "", year, 0));
}

void push_builtin_years() {
  push_years(audited_documents, {1999, 2022});
  push_years(unaudited_documents, {2000, 2023});
  push_years(rda_documents, {2000, 2023});
}

void reset_parse_state() {
  reset_command_line();
  Report_Commands::reset_settings();
  OReport::set_summary_only(false);
}

void reset_command_state() {
  reset_parse_state();
  reset_stores();
}

void feed_builtin_documents() {
  Output_Capture quiet;
  feed_catalogue(input_files);
}

void Command_Line_Fixture::SetUp() {
  reset_command_state();
  push_builtin_years();
}

void Command_Line_Fixture::TearDown() { reset_command_state(); }

std::string shown(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += "[" + word + "] ";
  return text;
}

void expect_parse(const Parse_Case& c, const Parse_Run& run) {
  EXPECT_EQ(run.accepted, c.accepted) << shown(c.words);
  EXPECT_EQ(run.console, c.console) << shown(c.words);
  // The log is held to the same expected text as the console.
  EXPECT_EQ(run.log, c.console) << shown(c.words);
}

std::vector<int> selected_positions(const Report_Install& install) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < install.size(); ++i)
    if (install[i].selected) positions.push_back(static_cast<int>(i));
  return positions;
}
