// The calling thread's CPU time, for benchmarks that time several variants
// inside one loop (interleaved, so a busy shared machine slows all alike).
#ifndef KALVORA_BENCH_CPU_CLOCK_H
#define KALVORA_BENCH_CPU_CLOCK_H

#include <time.h>

#include <functional>

namespace bench {

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs `work` and adds its CPU seconds to `total`.
inline void Timed(double &total, const std::function<void()> &work) {
    const double start = CpuSeconds();
    work();
    total += CpuSeconds() - start;
}

}  // namespace bench

#endif  // KALVORA_BENCH_CPU_CLOCK_H
