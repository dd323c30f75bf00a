/*
 * Thin wrappers over the system calls used for output files: error texts, a check that a path may
 * hold a new file, and a loop that writes a whole buffer.
 */
#include "core/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string reason_of(int error) { return std::strerror(error); }

bool may_replace(const std::string& path, std::string& reason) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    // When nothing is found at the path, or a part of the path is not a folder, the file can still
    // be created there.
    if (errno == ENOENT || errno == ENOTDIR) return true;
    reason = reason_of(errno);
    return false;
  }
  if (S_ISREG(info.st_mode)) return true;
  reason = S_ISDIR(info.st_mode) ? reason_of(EISDIR) : "Not a regular file";
  return false;
}

int write_fully(int fd, const char* text, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, text, count);
    if (written < 0 && errno == EINTR) continue;
    // A write returning zero carries no errno, so EIO stands for it.
    if (written <= 0) return written < 0 ? errno : EIO;
    text += written;
    count -= static_cast<std::size_t>(written);
  }
  return 0;
}
