#pragma once
// The process's peak resident memory so far, for benchmarks' counters.
#include <sys/resource.h>

namespace quillet::bench {

inline double PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace quillet::bench
