#pragma once

#include <functional>

namespace mirelt {

// The system's beep before an error report. Replaceable so that tests can count it.
void Beep();
// An empty function restores the system beep.
void SetBeepFunction(std::function<void()> beep);

}  // namespace mirelt
