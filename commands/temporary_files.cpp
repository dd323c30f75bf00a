#include "commands/temporary_files.h"

#include <pthread.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

// A run writes one report file at a time; the spare entries are for files
// opened side by side.
constexpr int entry_count = 8;

char entry_paths[entry_count][PATH_MAX];
volatile sig_atomic_t entry_used[entry_count];

const int handled_signals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t handled_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : handled_signals) sigaddset(&set, signal_number);
  return set;
}

// Only async-signal-safe calls. The signal, unblocked and raised again with
// its default action, ends the process as if nothing had caught it; the
// first process of a process-id namespace gets no signal it does not
// handle, so there the raise returns and the exit status tells the signal.
void remove_temporaries_and_end(int signal_number) {
  for (int entry = 0; entry < entry_count; ++entry)
    if (entry_used[entry]) unlink(entry_paths[entry]);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t own;
  sigemptyset(&own);
  sigaddset(&own, signal_number);
  sigprocmask(SIG_UNBLOCK, &own, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = remove_temporaries_and_end;
  action.sa_mask = handled_set();
  for (int signal_number : handled_signals) {
    struct sigaction before;
    if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

Signals_Held::Signals_Held() {
  const sigset_t set = handled_set();
  pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

Signals_Held::~Signals_Held() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

int track_temporary(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  const Signals_Held held;
  for (int entry = 0; entry < entry_count; ++entry) {
    if (entry_used[entry]) continue;
    std::memcpy(entry_paths[entry], path.c_str(), path.size() + 1);
    entry_used[entry] = 1;
    return entry;
  }
  return -1;
}

void untrack_temporary(int entry) {
  if (entry >= 0 && entry < entry_count) entry_used[entry] = 0;
}
