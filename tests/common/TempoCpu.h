#pragma once
// A stall guard that the machine's load does not decide: the processor time
// the test process spends, not the time on the wall clock. A loop that never
// ends burns processor time; a test that waits behind other builds does not.
#include <time.h>

#include <functional>

// Seconds of processor time the whole process (every thread) spends in f.
inline double SecondiCpu(const std::function<void()>& f) {
  const auto adesso = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  };
  const double inizio = adesso();
  f();
  return adesso() - inizio;
}
