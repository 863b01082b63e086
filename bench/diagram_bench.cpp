#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/application_look.h"
#include "extension_windows/hs_painter.h"
#include "extension_windows/ts_painter.h"
#include "diagram/diagram.h"

namespace mirelt {
namespace {

// What opening the diagram window costs: the dome of a unit system (once per system) and the
// first paint at the window's first size.
void BM_ComputeDome(benchmark::State& state) {
  const SaturationDome expected = ComputeDome(0);
  SaturationDome timed;
  for (auto _ : state) {
    timed = ComputeDome(0);
    benchmark::DoNotOptimize(timed);
  }
  // The loop timed whole domes: the last equals the one computed before it.
  if (timed.steam.back().s != expected.steam.back().s ||
      timed.water.size() != expected.water.size()) {
    state.SkipWithError("a timed dome differs");
  }
}
BENCHMARK(BM_ComputeDome)->Unit(benchmark::kMillisecond);

void BM_PaintDiagram(benchmark::State& state) {
  const DiagramScene scene{0, 1.0, DiagramScene::Wet{1.0, 0.9}, std::nullopt};
  QImage picture(720, 504, QImage::Format_RGB32);
  DomeFor(0);
  for (auto _ : state) {
    QPainter painter(&picture);
    PaintDiagram(painter, picture.rect(), scene);
  }
  if (picture.pixel(360, 252) == qRgb(0, 0, 0)) state.SkipWithError("nothing painted");
}
BENCHMARK(BM_PaintDiagram)->Unit(benchmark::kMillisecond);

// The h–s diagram with the expansion of 13 МПа, 560 °С steam to 0,005 МПа: its chart is
// computed once per unit system, the layout (labels, legend) and the drawing at every paint.
void BM_PaintHsDiagram(benchmark::State& state) {
  DiagramScene scene{0, 1.0, std::nullopt, std::nullopt};
  const State hot = std::get<State>(StateFromPT(13, 833.15));
  ShowState(scene, hot);
  ShowState(scene, std::get<State>(StateFromPS(0.005, hot.entropy)));
  QImage expected(720, 504, QImage::Format_RGB32);
  {
    QPainter painter(&expected);
    PaintHsDiagram(painter, expected.rect(), scene);
  }
  QImage picture(720, 504, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&picture);
    PaintHsDiagram(painter, picture.rect(), scene);
  }
  // The loop painted whole diagrams: the last equals the one painted before it.
  if (picture != expected) state.SkipWithError("a timed picture differs");
}
BENCHMARK(BM_PaintHsDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirelt

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  mirelt::SetApplicationLook();
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
