#include "commands/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t buffer_size = 64 * 1024;

std::string reason_of(int error) { return std::strerror(error); }

// Something that exists under the path and is no regular file is refused
// before anything is created: opening a FIFO or a device could block or
// write where no report belongs. A missing path, or a link to nothing, is
// simply replaced.
bool may_replace(const std::string& path, std::string& reason) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return true;
    reason = reason_of(errno);
    return false;
  }
  if (S_ISREG(info.st_mode)) return true;
  reason = S_ISDIR(info.st_mode) ? reason_of(EISDIR) : "Not a regular file";
  return false;
}

// O_EXCL never opens what is already there, so no open can block. The name
// holds this process's id: a file under it is left by an earlier process of
// the same id and may go.
int create_exclusive(const std::string& path) {
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0666);
  return fd;
}

}  // namespace

Report_File::Report_File() = default;

Report_File::~Report_File() { discard(); }

std::string Report_File::temporary_path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "." + path.substr(name) + "." + std::to_string(::getpid()) + ".tmp";
}

bool Report_File::open(const std::string& path, std::string& reason) {
  discard();
  if (!may_replace(path, reason)) return false;
  const std::string temporary = temporary_path(path);
  const int fd = create_exclusive(temporary);
  if (fd < 0) {
    reason = reason_of(errno);
    return false;
  }
  fd_ = fd;
  write_error_ = 0;
  path_ = path;
  temporary_ = temporary;
  buffer_.resize(buffer_size);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

bool Report_File::commit(std::string& reason) {
  if (!is_open()) {
    reason = reason_of(EBADF);
    return false;
  }
  int error = drain() ? 0 : write_error_;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  setp(nullptr, nullptr);
  if (error == 0 && ::rename(temporary_.c_str(), path_.c_str()) != 0) error = errno;
  if (error == 0) return true;
  ::unlink(temporary_.c_str());
  reason = reason_of(error);
  return false;
}

bool Report_File::discard() {
  if (!is_open()) return true;
  ::close(fd_);
  fd_ = -1;
  setp(nullptr, nullptr);
  return ::unlink(temporary_.c_str()) == 0;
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
  if (write_error_ != 0) return false;
  while (count > 0) {
    const ssize_t written = ::write(fd_, text, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      write_error_ = written < 0 ? errno : EIO;
      return false;
    }
    text += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}
