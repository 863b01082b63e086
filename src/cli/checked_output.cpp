#include "cli/checked_output.h"

#include <cerrno>

namespace mirelt {

int WriteWhole(std::FILE* stream, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) {
    return 0;
  }
  return errno != 0 ? errno : EIO;
}

CheckedOutput::CheckedOutput(std::FILE* stream) : stream_(stream) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

int CheckedOutput::sync() {
  if (error_ == 0)
    error_ = WriteWhole(stream_, {pbase(), static_cast<std::size_t>(pptr() - pbase())});
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return error_ == 0 ? 0 : -1;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int CheckedOutput::Finish() {
  sync();
  return error_;
}

}  // namespace mirelt
