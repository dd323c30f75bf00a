#ifndef CORE_TEST_SUPPORT_H_
#define CORE_TEST_SUPPORT_H_

#include <sstream>
#include <streambuf>
#include <string>

#include "core/line_reader.h"

// Test helpers shared by every suite.

// Captures what goes to the console and to the log while it lives.
class Output_Capture {
 public:
  Output_Capture();
  ~Output_Capture();
  Output_Capture(const Output_Capture&) = delete;
  Output_Capture& operator=(const Output_Capture&) = delete;

  std::string console() const { return console_.str(); }
  std::string log() const { return log_.str(); }
  void clear();

 private:
  std::ostringstream console_;
  std::ostringstream log_;
  std::streambuf* saved_console_;
  std::streambuf* saved_log_;
};

// Resets the stores, builds fresh input objects and feeds the catalogue
// through the real reader and driver, as the program's feed does.
void feed_catalogue(const Catalogue& catalogue);

// A fixture document from its lines, line 0 first.
Document document_of(std::initializer_list<const char*> lines);

#endif  // CORE_TEST_SUPPORT_H_
