#include "core/logging.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <thread>

#include "core/file_io.h"
#include "core/log_file.h"

bool debug = false;

std::string log_file_name;

namespace {

// Neither is ever freed: a line may be logged until the process ends.
Log_File* log_file = new Log_File();

}  // namespace

std::ostream* log_stream = new std::ostream(log_file);

const std::vector<std::string> error_messages = {
    "Illegal AssetID for ",
    "Missing category name for ",
    "AssetID not in Name file for ",
    "Unable to process current line for ",
    "Duplicate Asset Number for ",
    "First asset must be a category: ",
    "Not enough items in input line: [need, have] for ",
    "Unknown line error for ",
    "Delete data for ",
    "Error found in file - error count ",
    "Only one name file allowed for ",
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
    "Missing cost for asset ",
    "Remaining life not valid for ",
    "Useful life not valid for ",
    "Cost not valid for ",
    "Fully funded value not valid for ",
    "Assigned value not valid for ",
    "Missing Total for ",
    "Illegal Operating Fund floating point number for ",
    "Illegal Replacement Fund floating point number for ",
    "Illegal Total floating point number for ",
    "Total != Operating Fund + Replacement Fund for ",
    "Too many errors in RDA Name file. File not created. Errors ",
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

const std::vector<std::string> tracking_number_errors = {
    "Asset tracking number to large for ",
    "Asset tracking number to small for ",
    "Asset tracking number malformed - ###.###.## for ",
};

const std::vector<std::string> header_errors = {
    "Header missing fields for ",
    "Year missing from Header for ",
    "Year not between 1980 & 3000 for ",
    "Header missing information for ",
    "Header inflation not between -10.0% to 15.0% for ",
};

namespace {

bool error_written = false;
bool log_failure_told = false;

// An error line the log cannot get.
void console_error(const std::string& text) {
  error_written = true;
  std::cout << "[ERROR] " << text << std::endl;
}

// A failed write may come from any writer of the log; it is told at the next
// line, once, and the log stays failed.
void tell_log_failure() {
  if (log_failure_told || !log_file->failed()) return;
  log_failure_told = true;
  log_stream->setstate(std::ios::badbit);
  console_error("Unable to write the log: " + log_file_name + ": " + log_file->failure());
}

}  // namespace

void log_line(const std::string& text) {
  tell_log_failure();
  std::cout << text << std::endl;
  *log_stream << text << std::endl;
  tell_log_failure();
}

void log_error(const std::string& text) {
  tell_log_failure();
  error_written = true;
  std::cout << "[ERROR] " << text << std::endl;
  *log_stream << "[ERROR] " << text << std::endl;
  tell_log_failure();
}

bool error_lines_written() { return error_written; }

std::locale locale_or_classic(const std::string& name) {
  try {
    return std::locale(name.c_str());
  } catch (const std::exception&) {
    return std::locale::classic();
  }
}

const std::locale& user_locale() {
  static const std::locale locale = locale_or_classic("");
  return locale;
}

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

void open_log(std::string name) {
  const std::locale& locale = user_locale();
  if (log_file->is_open()) {  // the lock goes with the file
    log_stream->flush();
    std::rename(log_file_name.c_str(), name.c_str());
    log_file_name = name;
    return;
  }
  log_file_name = name;
  std::cout.imbue(locale);
  std::string reason;
  const int fd = lock_log_file(name, std::chrono::seconds(30), reason);
  if (fd >= 0) {
    log_file->attach(fd);
    log_stream->clear();
  } else {
    log_stream->setstate(std::ios::failbit);
    console_error("Unable to open the log: " + name + ": " + reason);
  }
  log_stream->imbue(locale);
}

std::ostream* get_log_stream() { return log_stream; }

void discard_message(const std::string&) {}
