#pragma once

// The second line under the window's message for a refused value: what the command line may
// do about it.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "properties/properties.h"
#include "wet_steam/wet_steam.h"

namespace mirelt {

// The line naming the other decimal separator when `text` is no number with
// `decimalSeparator` but one with the other; empty otherwise.
std::string SeparatorHint(std::string_view text, char decimalSeparator);

// The lowest and highest value of `property` typed in `unit` that give a result: within the
// bounds its range check accepts, as far as a saturation state has them (the volume of
// boiling water has a minimum near 4 °С and is refused below it). Sets the property's InUnit
// to `unit`. None for a property that is never known.
std::optional<std::pair<double, double>> ResultBounds(TSWProperty& property,
                                                      const std::string& unit);

// "допустимо: от … до … UNIT" when `text` reads as a number outside `bounds`; empty otherwise.
std::string AcceptedRangeHint(const std::optional<std::pair<double, double>>& bounds,
                              const std::string& unit, std::string_view text,
                              char decimalSeparator);

// "допустимо: от … до … UNIT" under a mixture value refused at the saturation state of the
// known value: from boiling water to dry steam, in the unit typed, each end as the shortest
// text the wet-steam check takes for it. Empty when the known value is refused itself.
std::string WetRegionHint(const WetSteamRequest& request);

}  // namespace mirelt
