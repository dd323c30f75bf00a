#ifndef CORE_TEST_SUPPORT_H_
#define CORE_TEST_SUPPORT_H_

#include <sys/resource.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "core/line_reader.h"

// Test helpers shared by every suite.

// Captures what goes to the console, to the log and to std::cerr while it
// lives.
class Output_Capture {
 public:
  Output_Capture();
  ~Output_Capture();
  Output_Capture(const Output_Capture&) = delete;
  Output_Capture& operator=(const Output_Capture&) = delete;

  std::string console() const { return console_.str(); }
  std::string log() const { return log_.str(); }
  std::string errors() const { return errors_.str(); }
  void clear();

 private:
  std::ostringstream console_;
  std::ostringstream log_;
  std::ostringstream errors_;
  std::streambuf* saved_console_;
  std::streambuf* saved_log_;
  std::streambuf* saved_errors_;
};

// Resets the stores, makes the driver (made on first use) the reader's
// callback and builds fresh input objects: the state a feed starts from.
void prepare_feed();

// Feeds the catalogue from that state through the real reader and driver,
// as the program's feed does, and deletes the input objects.
void feed_catalogue(const Catalogue& catalogue);

// A fixture document from its lines, line 0 first.
Document document_of(std::initializer_list<const char*> lines);


// Runs a fresh copy of the built program in a new empty folder (so runs in
// parallel never share a log). `arguments` and `environment` are shell text.
struct Program_Run {
  int exit_status;
  std::string out;     // standard output
  std::string err;     // standard error
  std::string folder;  // where it ran; holds the copy "brenvik" and its log
};
Program_Run run_program(const std::string& arguments, const std::string& environment = "");
// How the process that runs the program is set up before it starts.
struct Run_Setup {
  long long file_size_limit = -1;  // bytes (setrlimit); below 0 leaves it alone
  bool output_closed = false;      // standard output a pipe whose reader is gone
  unsigned timeout_seconds = 60;   // then the program is killed (exit_status -1)
};
// Runs the copy again in the folder of an earlier run, set up so. Standard
// output goes to run.out unless it is the closed pipe.
Program_Run rerun_program(const std::string& folder, const std::string& arguments,
                          const Run_Setup& setup = Run_Setup());

// Lowers this process's file-size limit, with SIGXFSZ ignored as the
// program ignores it, while the object lives.
class File_Size_Limit {
 public:
  explicit File_Size_Limit(rlim_t bytes);
  ~File_Size_Limit();
  File_Size_Limit(const File_Size_Limit&) = delete;
  File_Size_Limit& operator=(const File_Size_Limit&) = delete;

 private:
  rlimit saved_;
  void (*saved_handler_)(int);
};

std::string read_file(const std::string& path);
#endif  // CORE_TEST_SUPPORT_H_
