#ifndef CORE_CALLBACK_H_
#define CORE_CALLBACK_H_

#include <string>

// The input protocol of the line reader. The operations take no arguments:
// the callee reads the current line from `line_reader`.
class Callback {
 public:
  virtual void begin() = 0;
  virtual void begin_file() = 0;
  virtual void end_file() = 0;
  virtual void end() = 0;
  virtual void process_line() = 0;
  // Called on an input object with the header line current, right after the
  // driver made it the reader's callback.
  virtual void start() = 0;
  virtual ~Callback() {}
};

// Common base of the audited, budget, reserve-study and name-table inputs.
class AbstractAssetInput : public Callback {
 public:
  explicit AbstractAssetInput(std::string kind_name) : kind_name(kind_name) {}
  ~AbstractAssetInput() override {}

  // Logs "[ERROR] " + error_messages[code] + text. Counting is the caller's.
  void error(int code, std::string text);

  std::string kind_name;
  bool first_file = true;
  int error_count = 0;
  int entry_count = 0;
};

#endif  // CORE_CALLBACK_H_
