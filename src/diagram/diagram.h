#pragma once

// The T–s diagram of the saturated states: the dome of boiling water and dry steam, an isobar
// across it and a point of wet steam on it, in the units the windows show. No toolkit.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "diagram/diagram_point.h"
#include "diagram/hs_diagram.h"
#include "diagram/state_isobar.h"
#include "states/states.h"

namespace mirelt {

inline constexpr std::string_view kDiagramTitle = "Диаграмма T–s";
inline constexpr std::string_view kExtrapolationNote = "экстраполяция";
inline constexpr std::string_view kCriticalPointNote = "критическая точка";

// Axis titles of the unit system (0 SI, 1 technical).
std::string_view TemperatureAxisTitle(int unitSystem);
std::string_view EntropyAxisTitle(int unitSystem);

// The saturation line sampled in temperature from the triple point to the saturation
// temperature of the highest accepted pressure; 623.15 K is a sample.
struct SaturationDome {
  std::vector<double> temperatures;  // K
  std::vector<DiagramPoint> water;   // s′ at each temperature
  std::vector<DiagramPoint> steam;   // s″
  std::size_t firstExtrapolated;     // the first sample above 623.15 K
};

SaturationDome ComputeDome(int unitSystem);
// ComputeDome once per unit system, then kept.
const SaturationDome& DomeFor(int unitSystem);

// The isobar of saturation pressure p (MPa) across the dome: from boiling water to dry steam
// at the saturation temperature, with the values the main window shows.
struct Isobar {
  DiagramPoint water;
  DiagramPoint steam;
};
Isobar IsobarAt(double p, int unitSystem);

// The wet steam of dryness x at pressure p: on the isobar at the share x of its length.
DiagramPoint WetPointAt(double p, double x, int unitSystem);

// The critical point of water, 647.096 K and 4.412 kJ/(kg·K), in the windows' units.
DiagramPoint CriticalPoint(int unitSystem);

// Where the temperature axis starts: the round ten just below the triple point, 270 K or 0 °С.
double TemperatureAxisStart(int unitSystem);

// What the diagram shows: the dome in a unit system, the isobar of the main window's last
// calculation and the state of the wet-steam window, each when there is one.
struct DiagramScene {
  int unitSystem = 0;
  std::optional<double> isobarPressure;  // MPa
  struct Wet {
    double pressure;
    double dryness;
    bool operator==(const Wet&) const = default;
  };
  std::optional<Wet> wet;
  // The last state of the window "Вода и перегретый пар".
  std::optional<State> state;
  // The state that window computed before the last one, when it differs: the start of an
  // expansion or compression that ends at `state`.
  std::optional<State> earlierState = std::nullopt;

  bool operator==(const DiagramScene&) const = default;
};

// An isobar the scene draws: the main window's, then the wet steam's when it lies at another
// pressure (or the main window has none).
struct SceneIsobar {
  double pressure;  // MPa
  Isobar line;
  bool ofWetSteam;
};
std::vector<SceneIsobar> IsobarsOf(const DiagramScene& scene);

// The states of the window "Вода и перегретый пар" the scene shows, the earlier first.
struct SceneState {
  State state;
  bool earlier;
};
std::vector<SceneState> StatesOf(const DiagramScene& scene);

// A new state of that window: the last one becomes the earlier, unless the state is the same.
void ShowState(DiagramScene& scene, const State& state);

}  // namespace mirelt
