#ifndef CORE_LOG_FILE_H_
#define CORE_LOG_FILE_H_

#include <chrono>
#include <string>

// Opens the file `name` for writing, holding an exclusive lock on it, and
// empties it once it holds the lock. A link to a regular file or to nothing
// is replaced, its target left alone; anything else that is no regular file
// is refused without being opened. While another process holds the lock it
// waits up to `wait`, saying so once on the console. The descriptor, or -1
// with the reason.
int lock_log_file(const std::string& name, std::chrono::milliseconds wait, std::string& reason);

#endif  // CORE_LOG_FILE_H_
