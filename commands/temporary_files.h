#ifndef COMMANDS_TEMPORARY_FILES_H_
#define COMMANDS_TEMPORARY_FILES_H_

#include <signal.h>

#include <string>

// The temporary report files being written, kept in static storage where a
// signal handler can reach them without allocating. SIGINT, SIGTERM and
// SIGHUP remove them and then end the process by that same signal, or with
// 128 + its number where no signal can end it (the first process of a
// process-id namespace); the run does nothing more after either.

// Installs the handlers. A signal ignored when the program started (SIGHUP
// under nohup) stays ignored.
void install_signal_handlers();

// Holds the three signals back while it lives, so that a temporary file and
// its entry come and go together.
class Signals_Held {
 public:
  Signals_Held();
  ~Signals_Held();
  Signals_Held(const Signals_Held&) = delete;
  Signals_Held& operator=(const Signals_Held&) = delete;

 private:
  sigset_t saved_;
};

// Keeps the path for the handlers and returns its entry; -1 when the path is
// too long or every entry is taken (a signal then leaves that file behind).
int track_temporary(const std::string& path);
// Forgets the entry; -1 is ignored.
void untrack_temporary(int entry);

#endif  // COMMANDS_TEMPORARY_FILES_H_
