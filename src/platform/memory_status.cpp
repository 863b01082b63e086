#include "platform/memory_status.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <locale>
#include <optional>
#include <string>

namespace mirelt {
namespace {

// MemAvailable of /proc/meminfo in bytes: the kernel's estimate of what can be had without
// swapping. Older kernels do not report it.
std::optional<std::uint64_t> MemAvailableBytes() {
  std::ifstream meminfo("/proc/meminfo");
  meminfo.imbue(std::locale::classic());
  std::string key;
  std::uint64_t kilobytes = 0;
  while (meminfo >> key >> kilobytes) {
    if (key == "MemAvailable:") return kilobytes * 1024;
    meminfo.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  return std::nullopt;
}

}  // namespace

MemoryStatus CurrentMemoryStatus() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0 || info.totalram == 0) return {};
  const std::uint64_t unit = info.mem_unit;
  const std::uint64_t total = info.totalram * unit;
  const std::uint64_t available =
      std::min(total, MemAvailableBytes().value_or((info.freeram + info.bufferram) * unit));
  // The share in use, in whole percent rounded to the nearest.
  const std::uint64_t load = (100 * (total - available) + total / 2) / total;
  return {total, static_cast<std::uint32_t>(load)};
}

}  // namespace mirelt
