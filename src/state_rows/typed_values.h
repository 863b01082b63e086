#pragma once

// The conversions between the internal unit of a typed quantity and the units it is typed in.

#include <string>

#include "state_rows/state_rows.h"

namespace mirelt {

// A value in the internal unit of `quantity`, in `unit`: the way back of InternalValue, as the
// main window converts between the units of its box.
double ValueInUnit(StateQuantity quantity, double internal, const std::string& unit);

}  // namespace mirelt
