#pragma once

namespace mirelt {

// Starts the first desktop calculator found on PATH, detached; false when none is found or
// it does not start.
bool StartCalculator();

}  // namespace mirelt
