/*
 * Holds the test helpers. The output capture swaps the stream buffers of the console, the log and
 * std::cerr while it lives. The feed harness resets the stores and runs a catalogue through the
 * real reader and driver. The runner copies the built program into a fresh temporary folder and
 * starts it through the shell in a forked child. The child applies its Run_Setup in a fixed order
 * before exec: namespace, folder, file-size limit, standard output, signals, alarm. Held_Console
 * and File_Size_Limit give tests a full pipe and a lowered file-size limit.
 */
#include "core/test_support.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "core/brenvik.h"
#include "core/logging.h"
#include "core/stores.h"

// Members are built in declaration order, so the string streams exist before their buffers are
// handed out. Each initializer installs a capture buffer and keeps the one it replaced.
Output_Capture::Output_Capture()
    : saved_console_(std::cout.rdbuf(console_.rdbuf())),
      saved_log_(static_cast<std::ostream&>(*get_log_stream()).rdbuf(log_.rdbuf())),
      saved_errors_(std::cerr.rdbuf(errors_.rdbuf())) {}

// The body runs before the string streams are destroyed, so no stream is left pointing at a freed
// buffer.
Output_Capture::~Output_Capture() {
  std::cerr.rdbuf(saved_errors_);
  std::cout.rdbuf(saved_console_);
  static_cast<std::ostream&>(*get_log_stream()).rdbuf(saved_log_);
}

// Empties the captures but keeps the redirection, so one capture can check several steps in turn.
void Output_Capture::clear() {
  console_.str("");
  log_.str("");
  errors_.str("");
}

// The driver is made on the first feed only and kept; later feeds call reclaim_reader on it
// instead. The stores are emptied first, so nothing from an earlier feed remains.
void prepare_feed() {
  reset_stores();
  if (driver == nullptr)
    driver = new Brenvik();
  else
    driver->reclaim_reader();
  create_inputs();
}

void feed_catalogue(const Catalogue& catalogue) {
  prepare_feed();
  line_reader->read_all(catalogue);
  delete_inputs();
}

Document document_of(std::initializer_list<const char*> lines) {
  Document document;
  for (const char* line : lines) document.emplace_back(line);
  return document;
}

namespace {

// Removes the run folders when the test binary exits.
struct Run_Folders {
  // remove_all with an error_code does not throw, so a folder that is already gone cannot end the
  // binary from this destructor.
  ~Run_Folders() {
    std::error_code ignored;
    for (const std::string& folder : folders) std::filesystem::remove_all(folder, ignored);
  }
  std::vector<std::string> folders;
};
// Lives at namespace scope, so its destructor runs at normal exit. A forked child that leaves
// through _exit skips it and never removes the parent's folders.
Run_Folders run_folders;

// Only async-signal-safe calls between fork and exec, from here on.

bool write_text(const char* path, const char* text) {
  // A short write counts as failure, as does a failed open.
  const int fd = open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t size = static_cast<ssize_t>(std::strlen(text));
  const bool written = write(fd, text, static_cast<std::size_t>(size)) == size;
  close(fd);
  return written;
}

// "0 ID 1": the one id of a new user namespace is the caller's own.
void identity_map(unsigned id, char (&map)[32]) {
  // Digits are collected least significant first, then copied back in reverse. For id 1000, digits
  // holds "0001" and map becomes "0 1000 1\n" with its terminating zero, 9 of the 32 bytes.
  char digits[16];
  int count = 0;
  do digits[count++] = static_cast<char>('0' + id % 10);
  while ((id /= 10) != 0);
  int at = 0;
  map[at++] = '0';
  map[at++] = ' ';
  while (count > 0) map[at++] = digits[--count];
  std::memcpy(map + at, " 1\n", 4);
}

// Without the right to make a process-id namespace, a user namespace gives it.
bool unshare_pid_namespace() {
  // The effective ids are read before the user namespace is made, because inside it they are
  // unmapped until the map files are written.
  if (unshare(CLONE_NEWPID) == 0) return true;
  const unsigned uid = geteuid();
  const unsigned gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return false;
  char map[32];
  identity_map(uid, map);
  if (!write_text("/proc/self/uid_map", map)) return false;
  // An unprivileged process must deny setgroups before it may write gid_map. The result of this
  // write is not checked.
  write_text("/proc/self/setgroups", "deny");
  identity_map(gid, map);
  return write_text("/proc/self/gid_map", map);
}

// Set in the waiting process before the handlers are installed, so pass_on always targets the
// namespace child.
pid_t namespace_child = 0;
// The kill timer ends the run for good; the signals a test sends are meant
// for the run.
void pass_on(int signal_number) { kill(namespace_child, signal_number == SIGALRM ? SIGKILL : signal_number); }

// The child returns as process 1 of a new namespace; this process waits for
// it, passes SIGINT, SIGTERM and SIGHUP on to it and ends as it ended.
// Process 1 ignores a SIGALRM it has no handler for, so the kill timer is
// kept here. This process keeps none of the test's descriptors: a lock or a
// pipe end of the test's would stay held after the test closed it.
void enter_pid_namespace(unsigned timeout_seconds) {
  // Setup failures here exit with 126, apart from the 127 that exec_program uses.
  if (!unshare_pid_namespace()) _exit(126);
  const pid_t child = fork();
  if (child < 0) _exit(126);
  // unshare(CLONE_NEWPID) affects only children made afterwards. This fork is therefore process 1
  // of the namespace, and it returns to go on with its setup.
  if (child == 0) return;
  // Closes descriptor 3 and up, keeping standard input, output and error.
  close_range(STDERR_FILENO + 1, ~0U, 0);
  namespace_child = child;
  struct sigaction action {};
  action.sa_handler = pass_on;
  sigset_t passed;
  sigemptyset(&passed);
  for (int signal_number : {SIGALRM, SIGINT, SIGTERM, SIGHUP}) {
    sigaction(signal_number, &action, nullptr);
    sigaddset(&passed, signal_number);
  }
  sigprocmask(SIG_UNBLOCK, &passed, nullptr);
  alarm(timeout_seconds);
  int status = 0;
  // A handled signal interrupts waitpid with EINTR, so the wait is retried. Any other error ends
  // with 126.
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) _exit(126);
  // Dying by the same signal lets the starter see a signal rather than an exit code. When the
  // timer sends SIGKILL, this process raises SIGKILL on itself.
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
}

// The test binary may have inherited them ignored or blocked.
void default_signals(int ignored_signal) {
  // A zero ignored_signal matches none of the three, so the default setup leaves all of them at
  // their defaults.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP})
    signal(signal_number, signal_number == ignored_signal ? SIG_IGN : SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  // exec keeps the signal mask, so it is emptied here.
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

void point_output(const Run_Setup& setup) {
  // A descriptor takes precedence over output_closed. With neither, standard output stays as
  // inherited, and the shell's redirect sends it to the file.
  if (setup.output >= 0) {
    dup2(setup.output, STDOUT_FILENO);
  } else if (setup.output_closed) {
    int ends[2];
    if (pipe(ends) != 0) _exit(127);
    // With the read end closed, the pipe has no reader, so the program's first write to standard
    // output meets a broken pipe.
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
  }
}

// The program runs in its folder through the shell, its output redirected
// into PROGRAM.stdout and PROGRAM.stderr.
[[noreturn]] void exec_program(const std::string& folder, const std::string& command, const Run_Setup& setup) {
  // The namespace comes first, so every later step applies to the process that execs, which is the
  // namespace child when one is made.
  if (setup.own_pid_namespace) enter_pid_namespace(setup.timeout_seconds);
  if (chdir(folder.c_str()) != 0) _exit(127);
  if (setup.file_size_limit >= 0) {
    // Soft and hard limits are both set, so the program cannot raise the limit back.
    const rlimit limit{static_cast<rlim_t>(setup.file_size_limit), static_cast<rlim_t>(setup.file_size_limit)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
  }
  point_output(setup);
  default_signals(setup.ignored_signal);
  alarm(setup.timeout_seconds);
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

bool output_to_file(const Run_Setup& setup) { return setup.output < 0 && !setup.output_closed; }

pid_t start_in(const std::string& folder, const std::string& arguments, const std::string& environment,
               const Run_Setup& setup) {
  const std::string out = setup.program + ".stdout";
  // For arguments "--x" and no environment, the command is "exec env  ./brenvik --x >
  // brenvik.stdout 2> brenvik.stderr". exec keeps the forked pid, so signals and waitpid reach the
  // program itself.
  const std::string command = "exec env " + environment + " ./" + setup.program + " " + arguments +
                              (output_to_file(setup) ? " > " + out : "") + " 2> " + setup.program + ".stderr";
  std::remove((folder + "/" + out).c_str());
  const pid_t child = fork();
  // A failed fork returns -1, which finish_program reports as exit_status -1.
  if (child == 0) exec_program(folder, command, setup);
  return child;
}

}  // namespace

bool comes_true(const std::function<bool()>& test, std::chrono::milliseconds within) {
  // The steady clock keeps wall-clock changes out of the deadline. The test is checked once even
  // when `within` is zero.
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (!test()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

int hold_lock(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  // flock with LOCK_EX blocks until the lock is free. A failed open returns -1 at once.
  if (fd >= 0 && flock(fd, LOCK_EX) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Program_Run run_program(const std::string& arguments, const std::string& environment) {
  // mkdtemp rewrites the pattern in place, so `folder` points into `pattern`. Only a created
  // folder is recorded for removal.
  std::string pattern = (std::filesystem::temp_directory_path() / "brenvik_test_XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  if (folder == nullptr) return Program_Run{-1, "", "mkdtemp failed", ""};
  run_folders.folders.push_back(folder);
  std::filesystem::copy_file(BRENVIK_BINARY, std::string(folder) + "/brenvik");
  // The default setup sends output to the file, sets no size limit and allows 60 seconds.
  const Run_Setup setup;
  return finish_program(start_in(folder, arguments, environment, setup), folder, setup);
}

Program_Run rerun_program(const std::string& folder, const std::string& arguments, const Run_Setup& setup) {
  return finish_program(start_in(folder, arguments, "", setup), folder, setup);
}

pid_t start_program(const std::string& folder, const std::string& arguments, const Run_Setup& setup) {
  return start_in(folder, arguments, "", setup);
}

Program_Run finish_program(pid_t child, const std::string& folder, const Run_Setup& setup) {
  int status = 0;
  Program_Run run;
  run.exit_status = -1;
  run.folder = folder;
  // exit_status stays -1 when the wait fails or a signal ends the program. err then names the
  // signal instead of holding the stderr file.
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  if (output_to_file(setup)) run.out = read_file(folder + "/" + setup.program + ".stdout");
  run.err = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : read_file(folder + "/" + setup.program + ".stderr");
  return run;
}

bool pid_namespaces_allowed() {
  // Runs once per binary. The forked child returns from enter_pid_namespace as process 1 and exits
  // 0. A failed setup exits 126, and a child that is not process 1 exits 1; both give false.
  static const bool allowed = [] {
    const pid_t child = fork();
    if (child == 0) {
      enter_pid_namespace(10);
      _exit(getpid() == 1 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return allowed;
}

Held_Console::Held_Console(int room) {
  if (pipe2(ends_, O_CLOEXEC) != 0) return;
  // F_SETPIPE_SZ returns the size actually set, or -1. With a capacity of 4096 and a room of 100,
  // 3996 filler bytes leave exactly 100 free.
  capacity_ = fcntl(ends_[1], F_SETPIPE_SZ, 4096);
  if (capacity_ < room) return;
  const std::string filler(static_cast<std::size_t>(capacity_ - room), '.');
  ready_ = write(ends_[1], filler.data(), filler.size()) == static_cast<ssize_t>(filler.size());
}

Held_Console::~Held_Console() {
  for (int end : ends_)
    if (end >= 0) close(end);
}

void Held_Console::close_write_end() {
  if (ends_[1] >= 0) close(ends_[1]);
  ends_[1] = -1;
}

int Held_Console::held() const {
  int bytes = 0;
  // A failed FIONREAD counts as nothing held.
  return ioctl(ends_[0], FIONREAD, &bytes) == 0 ? bytes : 0;
}

void Held_Console::drain() {
  char buffer[4096];
  // read returns 0 only once every write end is closed. Draining therefore ends after
  // close_write_end and after the run closes its copy; until then it blocks.
  while (ends_[0] >= 0 && read(ends_[0], buffer, sizeof buffer) > 0) {
  }
}

// With SIGXFSZ ignored, a write past the limit fails instead of ending the process. Only the soft
// limit is lowered, so the destructor can raise it back.
File_Size_Limit::File_Size_Limit(rlim_t bytes) : saved_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  const rlimit limit{bytes, saved_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

File_Size_Limit::~File_Size_Limit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, saved_handler_);
}
