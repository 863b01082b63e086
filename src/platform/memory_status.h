#pragma once

#include <cstdint>

namespace mirelt {

struct MemoryStatus {
  std::uint64_t TotalPhysicalBytes = 0;
  std::uint32_t MemoryLoad = 0;  // percent of physical memory in use, 0 to 100
};

// The machine's memory now.
MemoryStatus CurrentMemoryStatus();

}  // namespace mirelt
