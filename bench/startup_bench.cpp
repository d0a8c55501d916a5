// Start-up: from the start of the program's process to its first menu frame
// presented, headless. Each iteration spawns the probe (the real program
// with a frame hook that notes the first presented frame) in a folder that
// holds the settings, the records and a link to the assets, as a player's
// second start would find it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

long long read_nanoseconds(const fs::path& file) {
    long long value = 0;
    std::ifstream(file) >> value;
    return value;
}

double seconds_of(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Runs the probe in `folder`; its output goes nowhere. `cpuSeconds` gets
// the CPU time it took, user and system.
bool run_probe(const fs::path& folder, const fs::path& report, double& cpuSeconds) {
    const std::string probe = (fs::path(KALVORA_BENCH_DIR) / "startup_probe").string();
    const std::string reportPath = report.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(reportPath.c_str()), nullptr};
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    pid_t child = 0;
    const int failed = posix_spawn(&child, probe.c_str(), &actions, nullptr, argv, environ);
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    const bool ran = failed == 0 && wait4(child, &status, 0, &usage) == child;
    cpuSeconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartToFirstMenuFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    const fs::path folder = fs::temp_directory_path() / "kalvora-startup-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_directory_symlink(fs::path(KALVORA_SOURCE_DIR) / "Assets", folder / "Assets");
    const fs::path report = folder / "first-frame";
    // The first start writes the settings and records; the measured ones read them.
    double cpuSeconds = 0;
    if (!run_probe(folder, report, cpuSeconds)) state.SkipWithError("the program did not start");

    // On a shared machine a few starts wait for a core; the medians leave them out.
    std::vector<double> starts;
    std::vector<double> cpu;
    for (auto _ : state) {
        fs::remove(report);
        const auto started = std::chrono::steady_clock::now().time_since_epoch();
        if (!run_probe(folder, report, cpuSeconds)) {
            state.SkipWithError("the program did not start");
            break;
        }
        const long long startedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(started).count();
        starts.push_back(static_cast<double>(read_nanoseconds(report) - startedAt) * 1e-9);
        cpu.push_back(cpuSeconds);
        state.SetIterationTime(starts.back());
    }
    state.counters["median_ms"] = median(starts) * 1e3;
    // The whole run's CPU time, up to closing the window after its first frame.
    state.counters["cpu_ms"] = median(cpu) * 1e3;
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(StartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
