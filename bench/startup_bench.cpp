// Start-up: from the start of the program's process to its first menu frame
// presented, headless. Each iteration spawns the probe (the real program
// with a frame hook that notes the first presented frame) in a folder that
// holds the settings, the records and a link to the assets, as a player's
// second start would find it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace fs = std::filesystem;

namespace {

long long read_nanoseconds(const fs::path& file) {
    long long value = 0;
    std::ifstream(file) >> value;
    return value;
}

// Runs the probe in `folder`; its output goes nowhere.
bool run_probe(const fs::path& folder, const fs::path& report) {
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
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    if (!run_probe(folder, report)) state.SkipWithError("the program did not start");

    for (auto _ : state) {
        fs::remove(report);
        const auto started = std::chrono::steady_clock::now().time_since_epoch();
        if (!run_probe(folder, report)) {
            state.SkipWithError("the program did not start");
            break;
        }
        const long long startedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(started).count();
        state.SetIterationTime(static_cast<double>(read_nanoseconds(report) - startedAt) * 1e-9);
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(StartToFirstMenuFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
