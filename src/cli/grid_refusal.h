#pragma once

// A table's grid of FROM, TO and STEP refused, as `table` and `isobar` tell it.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace mirelt {

// A field that is empty or not a number is a value's fault, as for `state`: status 1, with
// the separator hint for a number typed with the other one. All else the grid refuses is
// beyond the limits of a table: status 2. `fields` holds FROM, TO and STEP as typed.
int GridRefused(std::string_view message, std::span<const std::string> fields,
                char decimalSeparator, std::ostream& err);

}  // namespace mirelt
