#pragma once

// Isobar tables: the states of one pressure over a decimal grid of temperatures, each row the
// rows of a state as `mirelt-cli point` writes them, with boiling water and dry saturated
// steam where the isobar crosses the saturation line. The grid, bounds and messages of the
// saturation tables. No toolkit, no shared objects: tables may be built on several threads at
// once.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state_rows/state_rows.h"
#include "tables/tables.h"

namespace mirelt {

// The "Состояние" of the two rows at the saturation temperature.
inline constexpr std::string_view kBoilingWaterText = "кипящая вода";
inline constexpr std::string_view kDrySteamText = "сухой насыщенный пар";

// The keys of StateRowKeys that may have a column after the temperature's, in row order: all
// but T, which is always the first column, and x, which only wet steam has.
std::span<const std::string_view> IsobarColumnKeys();
// The columns without a choice: all of IsobarColumnKeys but p, the same in every row.
std::span<const std::string_view> DefaultIsobarColumns();

struct IsobarRequest {
  std::string pressure;  // as typed
  // One of QuantityUnits(StateQuantity::kPressure), and of kTemperature for the grid.
  std::string pressureUnit{QuantityUnits(StateQuantity::kPressure).front()};
  std::string temperatureUnit{QuantityUnits(StateQuantity::kTemperature).front()};
  std::string from;
  std::string to;
  std::string step;
  char decimalSeparator = ',';
  int unitSystem = 0;  // of the rows' values: 0 SI, 1 technical
  // Keys of IsobarColumnKeys, shown in row order whatever the order here; others name none.
  std::vector<std::string> columns{DefaultIsobarColumns().begin(), DefaultIsobarColumns().end()};
};

// Where the isobar crosses the saturation line.
struct SaturationCrossing {
  std::size_t row;     // boiling water's; dry saturated steam's follows it
  double temperature;  // Tₛ in the temperature unit, as the two rows show it
};

struct IsobarOutcome {
  // A refused request, no row computed: the pressure's message as `point` gives it, or the
  // grid's (tables.h).
  std::optional<std::string> error;
  bool pressureRefused = false;  // the error is the pressure's
  // columns: the temperature, then the chosen keys, each with its StateRowName and unit in
  // the unit system (none for the phase and Pr).
  // rows: per temperature of the grid inside IF97 at this pressure, its text as the grid
  // writes it, then the state's texts as StateRows writes them; at Tₛ, the two saturated
  // states, Tₛ written as StateRows writes T, "Состояние" kBoilingWaterText and kDrySteamText.
  // pressures: the pressure of every row, MPa. values: the cells' values as shown, NaN for
  // the phase. extrapolated: none, the states are IF97's own. leftOut: the grid's
  // temperatures outside IF97 at this pressure.
  SaturationTable table;
  // When p < p_c and ОТ ≤ Tₛ(p) ≤ ДО, both ends included.
  std::optional<SaturationCrossing> crossing;
  // With temperatures left out: the range that refuses them, as `point` would ("Температура
  // должна лежать в пределах от … до … К").
  std::string leftOutRange;
  // The temperature text of the first row above 1173.15 K when a column rests on the
  // viscosity and thermal conductivity (RestsOnTransport), which are extrapolated there.
  std::optional<std::string> firstTransportExtrapolated;
};

IsobarOutcome BuildIsobarTable(const IsobarRequest& request);

}  // namespace mirelt
