#include "commands/report_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

Report_File::Report_File(Random_Source random) : random_(random) {}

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
  const int error = create_temporary(path);
  if (error != 0) {
    reason = reason_of(error);
    return false;
  }
  tracked_ = track_temporary(temporary_);
  write_error_ = 0;
  path_ = path;
  buffer_.resize(buffer_size);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

// O_EXCL never opens what is already there, so no open can block and no
// other writer's file is taken over.
int Report_File::create_temporary(const std::string& path) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int error = EEXIST;
  for (int attempt = 0; attempt < create_attempts && error == EEXIST; ++attempt) {
    const std::string temporary = temporary_path(path, random_());
    fd_ = ::open(temporary.c_str(), flags, 0666);
    error = fd_ < 0 ? errno : 0;
    if (error == 0) temporary_ = temporary;
  }
  return error;
}

// The rename is the commit: the result says whether the path now holds
// this text. A signal waits until the file is in place or gone.
bool Report_File::commit(std::string& reason) {
  if (!is_open()) {
    reason = reason_of(EBADF);
    return false;
  }
  int error = drain() ? 0 : write_error_;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  setp(nullptr, nullptr);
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
  ::close(fd_);
  fd_ = -1;
  setp(nullptr, nullptr);
  const Signals_Held held;
  return remove_temporary();
}

bool Report_File::remove_temporary() {
  const bool removed = ::unlink(temporary_.c_str()) == 0;
  untrack_temporary(tracked_);
  tracked_ = -1;
  return removed;
}

std::string Report_File::failure() const { return reason_of(write_error_ != 0 ? write_error_ : EIO); }

Report_File::int_type Report_File::overflow(int_type c) {
  if (!is_open() || !drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

// A text longer than the buffer goes out directly, after what is buffered.
std::streamsize Report_File::xsputn(const char* text, std::streamsize count) {
  if (!is_open() || write_error_ != 0 || count <= 0) return 0;
  const std::size_t size = static_cast<std::size_t>(count);
  if (size > static_cast<std::size_t>(epptr() - pptr())) {
    if (!drain()) return 0;
    if (size >= buffer_.size()) return write_all(text, size) ? count : 0;
  }
  std::memcpy(pptr(), text, size);
  pbump(static_cast<int>(size));
  return count;
}

int Report_File::sync() { return !is_open() || drain() ? 0 : -1; }

bool Report_File::drain() {
  const bool written = write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

bool Report_File::write_all(const char* text, std::size_t count) {
  if (write_error_ == 0) write_error_ = write_fully(fd_, text, count);
  return write_error_ == 0;
}
