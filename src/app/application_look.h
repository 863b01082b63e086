#pragma once

namespace mirelt {

// The style and fonts of the windows, the same on every desktop. Call before the
// application object exists.
void SetApplicationLook();

}  // namespace mirelt
