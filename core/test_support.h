#ifndef CORE_TEST_SUPPORT_H_
#define CORE_TEST_SUPPORT_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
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
  int exit_status;     // -1 when it did not exit
  std::string out;     // standard output
  std::string err;     // standard error
  std::string folder;  // where it ran; holds the copy "brenvik" and its log
  int signal = 0;      // the signal that ended it, else 0
};
Program_Run run_program(const std::string& arguments, const std::string& environment = "");
// How the process that runs the program is set up before it starts. SIGINT,
// SIGTERM and SIGHUP start at their defaults, unblocked, unless ignored here.
struct Run_Setup {
  long long file_size_limit = -1;   // bytes (setrlimit); below 0 leaves it alone
  bool output_closed = false;       // standard output a pipe whose reader is gone
  int output = -1;                  // else standard output this descriptor, when not -1
  unsigned timeout_seconds = 60;    // then the program is killed (exit_status -1)
  std::string program = "brenvik";  // the copy in the folder that runs; its log is PROGRAM.log
  int ignored_signal = 0;           // ignored when it starts, as nohup ignores SIGHUP
  // It runs as process 1 of a new process-id namespace; the process that
  // starts it there passes SIGINT, SIGTERM and SIGHUP on to it.
  bool own_pid_namespace = false;
};
// Runs the copy again in the folder of an earlier run, set up so. Standard
// output goes to run.out unless setup names another place.
Program_Run rerun_program(const std::string& folder, const std::string& arguments,
                          const Run_Setup& setup = Run_Setup());
// The same in two halves, for runs that overlap or are signalled: the start
// returns the process id (-1 when it failed), the finish waits for it.
pid_t start_program(const std::string& folder, const std::string& arguments, const Run_Setup& setup);
Program_Run finish_program(pid_t child, const std::string& folder, const Run_Setup& setup);
// Whether this machine lets a test start a process-id namespace, with a
// user namespace when it must.
bool pid_namespaces_allowed();

// A console pipe of one page that nobody reads until drain(), with room for
// `room` bytes: a run whose standard output is write_end() stops at the
// line that does not fit, holding whatever it has open.
class Held_Console {
 public:
  explicit Held_Console(int room);
  ~Held_Console();
  Held_Console(const Held_Console&) = delete;
  Held_Console& operator=(const Held_Console&) = delete;

  bool ready() const { return ready_; }
  int write_end() const { return ends_[1]; }
  // Once the run has its own copy, so that drain() sees the end.
  void close_write_end();
  int capacity() const { return capacity_; }
  int held() const;  // bytes waiting in the pipe
  void drain();      // reads to the end, letting the run go on

 private:
  int ends_[2] = {-1, -1};
  int capacity_ = 0;
  bool ready_ = false;
};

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

// Polls every 20 milliseconds until the test holds; false after `within`.
bool comes_true(const std::function<bool()>& test, std::chrono::milliseconds within = std::chrono::seconds(20));

// A descriptor on the file (created when missing) holding its lock as
// another run of the program would; -1 when that fails.
int hold_lock(const std::string& path);

std::string read_file(const std::string& path);
#endif  // CORE_TEST_SUPPORT_H_
