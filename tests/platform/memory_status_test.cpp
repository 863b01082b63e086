#include "platform/memory_status.h"

#include <gtest/gtest.h>

namespace mirelt {
namespace {

TEST(MemoryStatusTest, ReportsThisMachinesMemoryAndALoadInPercent) {
  const MemoryStatus memory = CurrentMemoryStatus();
  EXPECT_GT(memory.TotalPhysicalBytes, 0u);
  EXPECT_LE(memory.MemoryLoad, 100u);
}

}  // namespace
}  // namespace mirelt
