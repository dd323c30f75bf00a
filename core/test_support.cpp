#include "core/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/brenvik.h"
#include "core/logging.h"
#include "core/stores.h"

Output_Capture::Output_Capture()
    : saved_console_(std::cout.rdbuf(console_.rdbuf())),
      saved_log_(static_cast<std::ostream&>(*get_log_stream()).rdbuf(log_.rdbuf())),
      saved_errors_(std::cerr.rdbuf(errors_.rdbuf())) {}

Output_Capture::~Output_Capture() {
  std::cerr.rdbuf(saved_errors_);
  std::cout.rdbuf(saved_console_);
  static_cast<std::ostream&>(*get_log_stream()).rdbuf(saved_log_);
}

void Output_Capture::clear() {
  console_.str("");
  log_.str("");
  errors_.str("");
}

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
  ~Run_Folders() {
    std::error_code ignored;
    for (const std::string& folder : folders) std::filesystem::remove_all(folder, ignored);
  }
  std::vector<std::string> folders;
};
Run_Folders run_folders;

// The program runs in its folder through the shell, its output redirected
// into stdout.txt and stderr.txt. Only async-signal-safe calls between fork
// and exec.
[[noreturn]] void start_program(const std::string& folder, const std::string& command, const Run_Setup& setup) {
  if (chdir(folder.c_str()) != 0) _exit(127);
  if (setup.file_size_limit >= 0) {
    const rlimit limit{static_cast<rlim_t>(setup.file_size_limit), static_cast<rlim_t>(setup.file_size_limit)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
  }
  if (setup.output_closed) {
    int ends[2];
    if (pipe(ends) != 0) _exit(127);
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
  }
  alarm(setup.timeout_seconds);
  execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

Program_Run run_in(const std::string& folder, const std::string& arguments, const std::string& environment,
                   const Run_Setup& setup) {
  const std::string command = "exec env " + environment + " ./brenvik " + arguments +
                              (setup.output_closed ? "" : " > stdout.txt") + " 2> stderr.txt";
  std::remove((folder + "/stdout.txt").c_str());
  const pid_t child = fork();
  if (child == 0) start_program(folder, command, setup);
  int status = 0;
  Program_Run run;
  run.exit_status = -1;
  run.folder = folder;
  if (child < 0 || waitpid(child, &status, 0) != child) return run;
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  run.out = read_file(folder + "/stdout.txt");
  run.err = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : read_file(folder + "/stderr.txt");
  return run;
}

}  // namespace

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Program_Run run_program(const std::string& arguments, const std::string& environment) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brenvik_test_XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  if (folder == nullptr) return Program_Run{-1, "", "mkdtemp failed", ""};
  run_folders.folders.push_back(folder);
  std::filesystem::copy_file(BRENVIK_BINARY, std::string(folder) + "/brenvik");
  return run_in(folder, arguments, environment, Run_Setup());
}

Program_Run rerun_program(const std::string& folder, const std::string& arguments, const Run_Setup& setup) {
  return run_in(folder, arguments, "", setup);
}

File_Size_Limit::File_Size_Limit(rlim_t bytes) : saved_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  const rlimit limit{bytes, saved_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

File_Size_Limit::~File_Size_Limit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  std::signal(SIGXFSZ, saved_handler_);
}
