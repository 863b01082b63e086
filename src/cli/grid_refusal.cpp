#include "cli/grid_refusal.h"

#include <algorithm>
#include <array>

#include "cli/cli_texts.h"
#include "cli/command_output.h"
#include "cli/refusal_hints.h"
#include "tables/tables.h"

namespace mirelt {

int GridRefused(std::string_view message, std::span<const std::string> fields,
                char decimalSeparator, std::ostream& err) {
  constexpr std::array kNotANumber{kFromNotANumberMessage, kToNotANumberMessage,
                                   kStepNotANumberMessage};
  constexpr std::array kNotGiven{kNoFromMessage, kNoToMessage, kNoStepMessage};
  if (const auto found = std::ranges::find(kNotANumber, message); found != kNotANumber.end()) {
    return ValueRefused(message, SeparatorHint(fields[found - kNotANumber.begin()], decimalSeparator),
                        err);
  }
  if (std::ranges::find(kNotGiven, message) != kNotGiven.end()) return ValueRefused(message, "", err);
  // Beyond the limits of a table: the command line itself is right.
  err << MessageLine(message);
  return 2;
}

}  // namespace mirelt
