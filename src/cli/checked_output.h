#pragma once

// A C stream behind an ostream, written block by block as the output comes, each write
// checked: the first failure is kept and nothing is written after it.

#include <array>
#include <cstdio>
#include <streambuf>
#include <string_view>

namespace mirelt {

// Writes all of `text` and flushes it; 0, or the errno of the write that failed.
int WriteWhole(std::FILE* stream, std::string_view text);

class CheckedOutput final : public std::streambuf {
 public:
  explicit CheckedOutput(std::FILE* stream);
  // Writes what is left; 0, or the errno of the first write that failed.
  int Finish();

 private:
  int_type overflow(int_type c) override;
  int sync() override;

  std::FILE* stream_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace mirelt
