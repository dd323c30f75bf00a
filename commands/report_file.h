#ifndef COMMANDS_REPORT_FILE_H_
#define COMMANDS_REPORT_FILE_H_

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

// The buffer of one report file. The text goes into a temporary file beside
// the real one and is renamed onto it only after every write and the close
// succeeded, so the real name holds either a whole report or what it held
// before. A file that is not committed is removed; a file this object did
// not create is never removed. A signal that ends the run removes the
// temporary file first (commands/temporary_files.h).
class Report_File : public std::streambuf {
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
  bool is_open() const { return fd_ >= 0; }
  // The temporary name of the open file.
  const std::string& temporary() const { return temporary_; }
  // Writes out the rest, closes and renames onto the real path; true means
  // the path holds this text. False, with the reason, when a write, the
  // close or the rename failed; the temporary file is removed then.
  bool commit(std::string& reason);
  // Closes and removes the temporary file; false when it could not be removed.
  bool discard();
  // The reason of the first failed write (an I/O error when none failed).
  std::string failure() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Creates the temporary file exclusively; the error number on failure.
  int create_temporary(const std::string& path);
  // Removes the temporary file; false when it could not be removed.
  bool remove_temporary();
  // Writes the buffered text; false once any write has failed.
  bool drain();
  bool write_all(const char* text, std::size_t count);

  Random_Source random_;
  int fd_ = -1;
  int tracked_ = -1;     // the entry kept for the signal handlers
  int write_error_ = 0;  // errno of the first failed write
  std::string path_;
  std::string temporary_;
  std::vector<char> buffer_;
};

#endif  // COMMANDS_REPORT_FILE_H_
