#ifndef CORE_FILE_IO_H_
#define CORE_FILE_IO_H_

#include <cstddef>
#include <string>

// The file checks and writes that the report files and the log share.

// The system's text for an errno value.
std::string reason_of(int error);

// Whether a file may be put at `path`: true when nothing is there (or a link
// to nothing) or a regular file, links counting by what they point to. A
// FIFO, a device or a folder is refused with the reason, before anything
// opens it: that could block, or write where no file belongs.
bool may_replace(const std::string& path, std::string& reason);

// Writes all of `text` to `fd`, again after an interrupted write: 0, or the
// errno of the write that failed (EIO for one that wrote nothing).
int write_fully(int fd, const char* text, std::size_t count);

#endif  // CORE_FILE_IO_H_
