/*
 * Buffers text for a file descriptor. `attach` allocates the buffer and points the put area at it.
 * The standard stream then calls `overflow`, `xsputn` and `sync`; these go through `write_out` and
 * `write_all` to `write_fully`. The put area is set to null before `attach` and after `detach` or
 * a failure, so every later write reaches `write_out`, which refuses it.
 */
#include "core/descriptor_buffer.h"

#include <cerrno>
#include <cstring>

#include "core/file_io.h"

Descriptor_Buffer::Descriptor_Buffer(std::size_t size) : size_(size) {}

void Descriptor_Buffer::attach(int fd) {
  buffer_.resize(size_);
  fd_ = fd;
  write_error_ = 0;
  restart_buffer();
}

int Descriptor_Buffer::detach() {
  const int fd = fd_;
  fd_ = -1;
  setp(nullptr, nullptr);
  return fd;
}

// When no write has failed, the reason given is that of EIO.
std::string Descriptor_Buffer::failure() const { return reason_of(failed() ? write_error_ : EIO); }

bool Descriptor_Buffer::write_out() {
  if (!is_open() || failed()) return false;
  if (!write_all(pbase(), static_cast<std::size_t>(pptr() - pbase()))) return false;
  restart_buffer();
  return true;
}

Descriptor_Buffer::int_type Descriptor_Buffer::overflow(int_type c) {
  if (!write_out()) return traits_type::eof();
  // An EOF argument only asks for a flush, so nothing is stored.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize Descriptor_Buffer::xsputn(const char* text, std::streamsize count) {
  if (!is_open() || failed() || count <= 0) return 0;
  const std::size_t size = static_cast<std::size_t>(count);
  // With an 8192-byte buffer holding 100 bytes, a 20000-byte text first writes out those 100 bytes
  // and then goes straight to the descriptor. A 500-byte text is copied into the emptied buffer.
  if (size > static_cast<std::size_t>(epptr() - pptr())) {
    if (!write_out()) return 0;
    if (size >= buffer_.size()) return write_all(text, size) ? count : 0;
  }
  std::memcpy(pptr(), text, size);
  pbump(static_cast<int>(size));
  return count;
}

int Descriptor_Buffer::sync() { return write_out() ? 0 : -1; }

// After a failure nothing is buffered any more: each later write fails at
// once instead of filling the buffer in vain.
bool Descriptor_Buffer::write_all(const char* text, std::size_t count) {
  write_error_ = write_fully(fd_, text, count);
  if (failed()) setp(nullptr, nullptr);
  return !failed();
}

void Descriptor_Buffer::restart_buffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
