#ifndef COMMANDS_REPORT_FILE_H_
#define COMMANDS_REPORT_FILE_H_

#include <streambuf>
#include <string>
#include <vector>

// The buffer of one report file. The text goes into a temporary file beside
// the real one and is renamed onto it only after every write and the close
// succeeded, so the real name holds either a whole report or what it held
// before. A file that is not committed is removed.
class Report_File : public std::streambuf {
 public:
  Report_File();
  ~Report_File() override;  // discards a file still open
  Report_File(const Report_File&) = delete;
  Report_File& operator=(const Report_File&) = delete;

  // The temporary name for `path`: in the same folder, "." before the file
  // name and the process id and ".tmp" after it.
  static std::string temporary_path(const std::string& path);

  // Refuses a `path` that exists and is not a regular file (links count by
  // what they point to), then creates the temporary file. False, with the
  // reason, when either fails; nothing is left on the disk then.
  bool open(const std::string& path, std::string& reason);
  bool is_open() const { return fd_ >= 0; }
  // Writes out the rest, closes and renames onto the real path. False, with
  // the reason, when a write, the close or the rename failed; the temporary
  // file is removed then.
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
  // Writes the buffered text; false once any write has failed.
  bool drain();
  bool write_all(const char* text, std::size_t count);

  int fd_ = -1;
  int write_error_ = 0;  // errno of the first failed write
  std::string path_;
  std::string temporary_;
  std::vector<char> buffer_;
};

#endif  // COMMANDS_REPORT_FILE_H_
