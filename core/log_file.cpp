#include "core/log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <thread>

#include "core/file_io.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const held_reason = "Held by another run of the program";

// Nothing, a regular file or a link to one or to nothing may become the log;
// the link itself goes, so that the log replaces it.
bool clear_log_path(const std::string& name, std::string& reason) {
  if (!may_replace(name, reason)) return false;
  struct stat info;
  if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
  if (::unlink(name.c_str()) == 0 || errno == ENOENT) return true;
  reason = reason_of(errno);
  return false;
}

// Without O_TRUNC: the file is emptied only under the lock. What was put in
// its place since the check may still be no regular file.
int open_regular(const std::string& name, std::string& reason) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = reason_of(errno);
    return -1;
  }
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
  reason = "Not a regular file";
  ::close(fd);
  return -1;
}

bool take_lock(int fd, Clock::time_point deadline, bool& told, std::string& reason) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      reason = reason_of(errno);
      return false;
    }
    if (Clock::now() >= deadline) {
      reason = held_reason;
      return false;
    }
    if (!told) std::cout << "Waiting for another run of the program to finish" << std::endl;
    told = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The run that held the lock may have replaced the file (a link there, or a
// rename); the lock on a file no longer at the path guards nothing.
bool still_at_path(int fd, const std::string& name) {
  struct stat opened, current;
  return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &current) == 0 && opened.st_dev == current.st_dev &&
         opened.st_ino == current.st_ino;
}

int emptied(int fd, std::string& reason) {
  if (::ftruncate(fd, 0) == 0) return fd;
  reason = reason_of(errno);
  ::close(fd);
  return -1;
}

}  // namespace

int lock_log_file(const std::string& name, std::chrono::milliseconds wait, std::string& reason) {
  const Clock::time_point deadline = Clock::now() + wait;
  bool told = false;
  while (clear_log_path(name, reason)) {
    const int fd = open_regular(name, reason);
    if (fd < 0) return -1;
    const bool locked = take_lock(fd, deadline, told, reason);
    if (locked && still_at_path(fd, name)) return emptied(fd, reason);
    ::close(fd);
    if (!locked) return -1;
    if (Clock::now() >= deadline) {
      reason = held_reason;
      return -1;
    }
  }
  return -1;
}
