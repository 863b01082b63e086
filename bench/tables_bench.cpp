#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "tables/tables.h"
#include "whole_table_reference.h"

namespace mirelt {
namespace {

struct TableRange {
  const char* from;
  const char* to;
  const char* step;
};

// 10 000 known values in the first unit of each property, in PropertyList order, inside the
// accepted range.
constexpr std::array<TableRange, 9> kRanges{{
    {"0,001", "19,999", "0,002"},
    {"274", "622,9651", "0,0349"},
    {"1", "1800,82", "0,18"},
    {"2510", "2759,975", "0,025"},
    {"0,04", "4,0396", "0,0004"},
    {"4,9", "8,8996", "0,0004"},
    {"0,00101", "0,00270983", "0,00000017"},
    {"0,006", "198,9861", "0,0199"},
    {"600", "2399,82", "0,18"},
}};

void BM_SaturationTable(benchmark::State& state) {
  CreatePropertyObjects();
  for (const PropertyEntry& entry : *PropertyList) {
    entry.Object->Show = true;
    entry.Object->OutUnit = entry.Object->GetUnit(1);
  }
  const auto known = static_cast<int>(state.range(0));
  const TableRange& range = kRanges[known];
  const TableRequest request{
      known, (*PropertyList)[known].Object->GetUnit(1), range.from, range.to, range.step, ','};
  const TableOutcome expected = BuildSaturationTable(request);
  if (expected.error || expected.table.rows.size() + expected.table.leftOut.size() != 10000) {
    state.SkipWithError("the range does not give 10 000 rows");
  }
  state.SetLabel((*PropertyList)[known].Name);
  TableOutcome timed;
  for (auto _ : state) {
    timed = BuildSaturationTable(request);
    benchmark::DoNotOptimize(timed);
  }
  // The loop timed the whole table: the same rows as the one built before it.
  if (timed.table.rows != expected.table.rows) state.SkipWithError("a timed table differs");
  state.counters["rows"] = static_cast<double>(timed.table.rows.size());
  ReleasePropertyObjects();
}
BENCHMARK(BM_SaturationTable)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// A table by latent heat with the nine basic properties shown, and with the ten additional
// ones as well: what they add beside the inversion of each row.
void BM_LatentHeatTableShowing(benchmark::State& state) {
  CreatePropertyObjects();
  const bool additional = state.range(0) != 0;
  for (const PropertyEntry& entry : ResultPropertyList()) {
    entry.Object->Show = true;
    entry.Object->OutUnit = entry.Object->GetUnit(1);
  }
  for (const PropertyEntry& entry : *AdditionalPropertyList) entry.Object->Show = additional;
  constexpr int kLatentHeat = 8;
  const TableRange& range = kRanges[kLatentHeat];
  const TableRequest request{kLatentHeat, (*PropertyList)[kLatentHeat].Object->GetUnit(1),
                             range.from,  range.to,
                             range.step,  ','};
  const TableOutcome expected = BuildSaturationTable(request);
  TableOutcome timed;
  for (auto _ : state) {
    timed = BuildSaturationTable(request);
    benchmark::DoNotOptimize(timed);
  }
  if (timed.table.rows != expected.table.rows) state.SkipWithError("a timed table differs");
  state.SetLabel(additional ? "nineteen properties" : "nine properties");
  state.counters["columns"] = static_cast<double>(timed.table.columns.size());
  ReleasePropertyObjects();
}
BENCHMARK(BM_LatentHeatTableShowing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// `mirelt-cli table` without its process, 10 000 rows by the pressure and by the enthalpy of
// water, with the nine basic and with all nineteen columns: written whole as texts first as
// before (the tests' reference), and row by row as now.
void BM_TableOutput(benchmark::State& state) {
  CreatePropertyObjects();
  const bool all = state.range(1) % 2 != 0;
  std::vector<std::string> arguments =
      state.range(1) < 2 ? std::vector<std::string>{"table", "p", "0.001", "19.999", "0.002"}
                         : std::vector<std::string>{"table", "h1", "1", "1800.82", "0.18"};
  if (all) arguments.insert(arguments.end(), {"--show", "all"});
  const bool streamed = state.range(0) != 0;
  std::vector<const char*> argv{"mirelt-cli"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const std::string expected = WholeTableReference(arguments).out;
  std::ostringstream out;
  std::ostringstream err;
  std::string timed;
  for (auto _ : state) {
    if (streamed) {
      out.str("");
      err.str("");
      RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
      timed = out.str();
    } else {
      timed = WholeTableReference(arguments).out;
    }
    benchmark::DoNotOptimize(timed);
  }
  if (timed != expected) state.SkipWithError("the timed output differs");
  state.SetLabel(arguments[1] + (all ? ", 19 columns, " : ", 9 columns, ") +
                 (streamed ? "row by row" : "whole table first"));
  ReleasePropertyObjects();
}
// Each table before, then after.
BENCHMARK(BM_TableOutput)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->ArgNames({"streamed", "table"})
    ->Unit(benchmark::kMillisecond);

// Requests refused for their size: each must cost no more than reading its fields.
void BM_RefusedGrid(benchmark::State& state) {
  const std::string hugeFrom = "0," + std::string(119997, '0') + "1";
  const std::array<TableRange, 3> refused{
      {{hugeFrom.c_str(), "1", "1"},     // a 120 000-character field
       {"1e-4999", "10001", "1"},        // 10 001 rows of 4 999 decimals
       {"-1e4900", "1e4900", "1e-9"}}};  // some 10^4909 rows
  const TableRange& range = refused[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) {
    GridOutcome outcome = KnownValueTexts(range.from, range.to, range.step, ',');
    if (!outcome.error) state.SkipWithError("the grid was not refused");
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_RefusedGrid)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirelt
