#ifndef CORE_LOG_FILE_H_
#define CORE_LOG_FILE_H_

#include <array>
#include <streambuf>
#include <string>

// The buffer of the log: writes into the descriptor it is given and keeps
// the reason of the first failed write. Until it has a descriptor, and after
// a failed write, every write fails, so the stream that uses it goes bad.
class Log_File : public std::streambuf {
 public:
  Log_File() = default;
  Log_File(const Log_File&) = delete;
  Log_File& operator=(const Log_File&) = delete;

  // Takes over `fd`, open for writing; it stays open until the process ends.
  void attach(int fd);
  bool is_open() const { return fd_ >= 0; }
  bool failed() const { return write_error_ != 0; }
  // The reason of the first failed write.
  std::string failure() const;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes the buffered text; false once any write has failed.
  bool write_out();

  int fd_ = -1;
  int write_error_ = 0;  // errno of the first failed write
  std::array<char, 8192> buffer_{};
};

#endif  // CORE_LOG_FILE_H_
