#pragma once

// Finding and changing one value in the text of an INI file, by the rules of the old
// platform's private-profile functions. Internal to the platform library.

#include <optional>
#include <string>
#include <string_view>

namespace mirelt {

// The value of `key` in the first section called `section`, without the blanks around it and
// without enclosing quotes; nothing when the section or the key is missing. Names are matched
// without regard to ASCII case.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// `text` with `key` of `section` set to `value`. Every other line keeps its bytes.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace mirelt
