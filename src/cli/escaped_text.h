#pragma once

// Text from the command line, made safe to echo in a message.

#include <string>
#include <string_view>

namespace mirelt {

// The text with every control character (C0, DEL, C1), backslash and byte that is not part of
// well-formed UTF-8 written as \xHH, so it can neither drive a terminal nor break a line.
std::string Escaped(std::string_view text);

}  // namespace mirelt
