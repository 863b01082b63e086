#pragma once

namespace mirelt {

// The application-wide hint display: while it is off no tooltip pops up anywhere.
void SetShowHint(bool show);
bool ShowHint();

}  // namespace mirelt
