#include "commands/report_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "commands/temporary_files.h"
#include "core/file_io.h"

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

// Names taken by other writers are skipped, never removed; the bound only
// ends a run of collisions that no random source would give.
constexpr int create_attempts = 100;

}  // namespace

// Without the system's source a counter still gives each try a new name;
// the exclusive create keeps the names apart all the same.
std::uint64_t Report_File::random_bits() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) == static_cast<ssize_t>(sizeof bits)) return bits;
  static std::uint64_t counter = 0;
  return ++counter;
}

Report_File::Report_File(Random_Source random) : Descriptor_Buffer(buffer_size), random_(random) {}

Report_File::~Report_File() { discard(); }

std::string Report_File::temporary_path(const std::string& path, std::uint64_t random) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random));
  return path.substr(0, name) + "." + path.substr(name) + "." + std::to_string(::getpid()) + "." + hex + ".tmp";
}

bool Report_File::open(const std::string& path, std::string& reason) {
  discard();
  if (!may_replace(path, reason)) return false;
  const Signals_Held held;
  int error = 0;
  const int fd = create_temporary(path, error);
  if (fd < 0) {
    reason = reason_of(error);
    return false;
  }
  tracked_ = track_temporary(temporary_);
  path_ = path;
  attach(fd);
  return true;
}

// O_EXCL never opens what is already there, so no open can block and no
// other writer's file is taken over.
int Report_File::create_temporary(const std::string& path, int& error) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  error = EEXIST;
  for (int attempt = 0; attempt < create_attempts && error == EEXIST; ++attempt) {
    const std::string temporary = temporary_path(path, random_());
    const int fd = ::open(temporary.c_str(), flags, 0666);
    if (fd >= 0) {
      temporary_ = temporary;
      return fd;
    }
    error = errno;
  }
  return -1;
}

// The rename is the commit: the result says whether the path now holds
// this text. A signal waits until the file is in place or gone.
bool Report_File::commit(std::string& reason) {
  if (!is_open()) {
    reason = reason_of(EBADF);
    return false;
  }
  int error = write_out() ? 0 : write_error();
  if (::close(detach()) != 0 && error == 0) error = errno;
  const Signals_Held held;
  if (error == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error = errno;
  if (error == 0) {
    untrack_temporary(tracked_);
    tracked_ = -1;
    return true;
  }
  remove_temporary();
  reason = reason_of(error);
  return false;
}

bool Report_File::discard() {
  if (!is_open()) return true;
  ::close(detach());
  const Signals_Held held;
  return remove_temporary();
}

bool Report_File::remove_temporary() {
  const bool removed = ::unlink(temporary_.c_str()) == 0;
  untrack_temporary(tracked_);
  tracked_ = -1;
  return removed;
}
