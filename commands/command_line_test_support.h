#ifndef COMMANDS_COMMAND_LINE_TEST_SUPPORT_H_
#define COMMANDS_COMMAND_LINE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "commands/command_line.h"
#include "commands/report_commands.h"
#include "core/stores.h"

// Test helpers of the command-line suites.

// A report-command queue that frees the commands a parse put on it.
struct Command_Queue : std::vector<Report_Commands*> {
  Command_Queue() = default;
  Command_Queue(const Command_Queue&) = delete;
  Command_Queue& operator=(const Command_Queue&) = delete;
  ~Command_Queue() {
    for (Report_Commands* command : *this) delete command;
  }
};

// Argument words as a writable argv, the program path first; the words live
// as long as the object.
class Argument_Vector {
 public:
  explicit Argument_Vector(const std::vector<std::string>& words);
  int argc() const { return static_cast<int>(words_.size()); }
  char** argv() { return pointers_.data(); }
  // The words in their current order (the scanner may permute them).
  std::vector<std::string> words() const;

 private:
  std::vector<std::vector<char>> words_;
  std::vector<char*> pointers_;
};

struct Parse_Run {
  bool accepted;
  std::string console;
  std::string log;
  std::string errors;  // the scanner's complaints
};

// Builds a Command_Line on an empty queue and parses the words.
Parse_Run parse_words(const std::vector<std::string>& words);

// Appends year documents (without assets) of these years, in this order.
void push_years(Document_List* documents, std::initializer_list<int> years);
// First and last years of the built-in documents: the valid range 2000 to 2022.
void push_builtin_years();

// Scanner, built-once texts, settings and summary switch back to their state
// at program start; the stores stay as they are.
void reset_parse_state();
// The same, and the stores and trace switch emptied and reset too.
void reset_command_state();
// The stores as the program's feed leaves them: the built-in documents.
void feed_builtin_documents();

// Every test starts with the stores of the built-in years and ends with
// everything as at program start.
class Command_Line_Fixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The words for a failure message.
std::string shown(const std::vector<std::string>& words);

struct Parse_Case {
  std::vector<std::string> words;
  bool accepted;
  std::string console;  // everything written, closing error line included
};
// The run was accepted as expected and wrote the expected lines to console and log.
void expect_parse(const Parse_Case& c, const Parse_Run& run);

std::vector<int> selected_positions(const Report_Install& install);

// The closing error line of a rejected command line, with its line end.
extern const std::string closing_error;

#endif  // COMMANDS_COMMAND_LINE_TEST_SUPPORT_H_
