#pragma once

// The h–s diagram of water and steam: the saturation line up to the critical point, isobars
// across the wet and the superheated region, lines of constant dryness, in the units the
// windows show. No toolkit.

#include <string>
#include <string_view>
#include <vector>

#include "diagram/diagram_point.h"

namespace mirelt {

inline constexpr std::string_view kHsDiagramTitle = "Диаграмма h–s";

// "h, кДж/кг" or "h, ккал/кг" (0 SI, 1 technical).
std::string EnthalpyAxisTitle(int unitSystem);

// An isobar from boiling water across the wet region (straight) and on through the
// superheated region up to the highest temperature of IF97 at that pressure.
struct HsIsobar {
  double pressure;  // MPa
  double shown;     // in the pressure unit of the unit system: MPa or at
  std::vector<DiagramPoint> points;
};

struct ConstantDrynessLine {
  double dryness;
  std::vector<DiagramPoint> points;  // at the saturation line's temperatures
};

// What every h–s diagram of a unit system draws. The saturation line runs from the triple
// point through regions 1 and 2 to 623.15 K, then through region 3 at its saturated
// densities; both branches and every dryness line end at the critical point.
struct HsChart {
  std::vector<DiagramPoint> water;  // s′, h′
  std::vector<DiagramPoint> steam;  // s″, h″
  DiagramPoint critical;
  std::vector<HsIsobar> isobars;
  std::vector<ConstantDrynessLine> drynessLines;
};

HsChart ComputeHsChart(int unitSystem);
// ComputeHsChart once per unit system, then kept.
const HsChart& HsChartFor(int unitSystem);

// The region a turbine engineer reads: h 1800–3900 kJ/kg, s 5–9 kJ/(kg·K), in the windows'
// units.
struct HsFrame {
  double sFrom;
  double sTo;
  double hFrom;
  double hTo;
};
HsFrame DefaultHsFrame(int unitSystem);

}  // namespace mirelt
