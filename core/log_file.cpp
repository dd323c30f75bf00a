#include "core/log_file.h"

#include "core/file_io.h"

void Log_File::attach(int fd) {
  fd_ = fd;
  write_error_ = 0;
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

std::string Log_File::failure() const { return reason_of(write_error_); }

Log_File::int_type Log_File::overflow(int_type c) {
  if (!write_out()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int Log_File::sync() { return write_out() ? 0 : -1; }

// After a failure nothing is buffered any more: each later write fails at
// once instead of filling the buffer in vain.
bool Log_File::write_out() {
  if (!is_open() || failed()) return false;
  write_error_ = write_fully(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
  if (failed()) {
    setp(nullptr, nullptr);
    return false;
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}
