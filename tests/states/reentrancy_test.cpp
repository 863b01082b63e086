#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <thread>
#include <variant>
#include <vector>

#include "states/states.h"

namespace mirelt {
namespace {

bool SameState(const State& a, const State& b) {
  return a.phase == b.phase && a.region == b.region &&
         std::memcmp(&a.pressure, &b.pressure, sizeof(State) - offsetof(State, pressure)) == 0;
}

// The states of a table filled on four threads at once are the ones computed one by one.
TEST(ReentrancyTest, FourThreadsGiveTheSameStates) {
  std::vector<std::pair<double, double>> inputs;
  for (int i = 0; i < 400; ++i) inputs.emplace_back(0.001 + i * 0.2, 280 + i * 4.5);
  const auto compute = [&inputs](std::size_t first, std::size_t step, std::vector<State>& out) {
    for (std::size_t i = first; i < inputs.size(); i += step) {
      const auto [p, T] = inputs[i];
      const StateOutcome fromT = StateFromPT(p, T);
      if (!std::holds_alternative<State>(fromT)) continue;
      const StateOutcome fromH = StateFromPH(p, std::get<State>(fromT).enthalpy);
      if (std::holds_alternative<State>(fromH)) out[i] = std::get<State>(fromH);
    }
  };
  std::vector<State> alone(inputs.size());
  compute(0, 1, alone);
  std::vector<State> together(inputs.size());
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 4; ++t) threads.emplace_back(compute, t, 4, std::ref(together));
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_TRUE(SameState(alone[i], together[i])) << i;
  }
}

}  // namespace
}  // namespace mirelt
