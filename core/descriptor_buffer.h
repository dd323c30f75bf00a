#ifndef CORE_DESCRIPTOR_BUFFER_H_
#define CORE_DESCRIPTOR_BUFFER_H_

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that writes into a descriptor and keeps the errno of the
// first failed write. Until it has a descriptor, and after a failed write,
// every write fails, so the stream that uses it goes bad. A text longer than
// the buffer goes out directly, after what is buffered. The owner opens and
// closes the descriptor.
class Descriptor_Buffer : public std::streambuf {
 public:
  explicit Descriptor_Buffer(std::size_t size);
  Descriptor_Buffer(const Descriptor_Buffer&) = delete;
  Descriptor_Buffer& operator=(const Descriptor_Buffer&) = delete;

  // Writes into `fd` from now on, with no failure kept.
  void attach(int fd);
  // Gives the descriptor back, dropping what is still buffered.
  int detach();
  bool is_open() const { return fd_ >= 0; }
  bool failed() const { return write_error_ != 0; }
  // Writes the buffered text; false once any write has failed.
  bool write_out();
  // The errno of the first failed write, 0 when none failed.
  int write_error() const { return write_error_; }
  // The reason of the first failed write (an I/O error when none failed).
  std::string failure() const;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  bool write_all(const char* text, std::size_t count);
  void restart_buffer();

  int fd_ = -1;
  int write_error_ = 0;
  std::size_t size_;
  std::vector<char> buffer_;  // allocated when first attached
};

#endif  // CORE_DESCRIPTOR_BUFFER_H_
