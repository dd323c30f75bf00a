#ifndef COMMANDS_REPORT_FILE_H_
#define COMMANDS_REPORT_FILE_H_

#include <cstdint>
#include <string>

#include "core/descriptor_buffer.h"

// The buffer of one report file. The text goes into a temporary file beside
// the real one and is renamed onto it only after every write and the close
// succeeded, so the real name holds either a whole report or what it held
// before. A file that is not committed is removed; a file this object did
// not create is never removed. A signal that ends the run removes the
// temporary file first (commands/temporary_files.h).
class Report_File : public Descriptor_Buffer {
 public:
  using Random_Source = std::uint64_t (*)();
  // 64 bits from the system's random source.
  static std::uint64_t random_bits();

  // Tests hand in a source of their own to make names collide.
  explicit Report_File(Random_Source random = random_bits);
  ~Report_File() override;  // discards a file still open
  Report_File(const Report_File&) = delete;
  Report_File& operator=(const Report_File&) = delete;

  // A temporary name for `path`: in the same folder, "." before the file
  // name, then the process id, `random` in 16 hex digits and ".tmp".
  static std::string temporary_path(const std::string& path, std::uint64_t random);

  // Refuses a `path` that exists and is not a regular file (links count by
  // what they point to), then creates a temporary file under a name nothing
  // else holds: a name that is taken is left alone and another one tried.
  // False, with the reason, when either fails; nothing is left on the disk.
  bool open(const std::string& path, std::string& reason);
  // The temporary name of the open file.
  const std::string& temporary() const { return temporary_; }
  // Writes out the rest, closes and renames onto the real path; true means
  // the path holds this text. False, with the reason, when a write, the
  // close or the rename failed; the temporary file is removed then.
  bool commit(std::string& reason);
  // Closes and removes the temporary file; false when it could not be removed.
  bool discard();

 private:
  // The descriptor is the temporary file's: open, commit and discard alone
  // hand it over and take it back.
  using Descriptor_Buffer::attach;
  using Descriptor_Buffer::detach;

  // Creates the temporary file exclusively: its descriptor, or -1 with the
  // error number.
  int create_temporary(const std::string& path, int& error);
  // Removes the temporary file; false when it could not be removed.
  bool remove_temporary();

  Random_Source random_;
  int tracked_ = -1;  // the entry kept for the signal handlers
  std::string path_;
  std::string temporary_;
};

#endif  // COMMANDS_REPORT_FILE_H_
