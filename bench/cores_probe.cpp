// The program as the CPU benchmark plays it: the real RunProgram in a real
// window at its real frame cap, with a frame hook that passes the logos,
// stays on the title screen, then starts a speed run of the first mountain
// through the menus and walks and jumps in it. Over ten seconds of each it
// measures the cores the process uses (every thread: drawing, a GL
// driver's, audio) and, given its process id, the X server's.
//
//   cores_probe [x-server-pid]     (run from a folder with Assets/ and settings.ini)
//
// Prints "title <game cores> <x cores> <frames per second>", then the same
// for "level".
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/Program.h"
#include "platform/testing.h"

namespace tc = testing_control;

namespace {

constexpr long MEASURED_FRAMES = 600;  // ten seconds at cap 60
constexpr long SETTLE_FRAMES = 120;

double process_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// User and system time of another process, from /proc; 0 without one.
double other_cpu_seconds(const std::string& pid) {
    if (pid.empty()) return 0;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
        if (i >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One measured stretch of frames.
class Stretch {
public:
    Stretch(const char* name, long first, const std::string& xServer)
        : name(name), first(first), xServer(xServer) {}
    void Frame(long frame) {
        if (frame == first) {
            cpu = process_cpu_seconds();
            xCpu = other_cpu_seconds(xServer);
            wall = wall_seconds();
        }
        if (frame == first + MEASURED_FRAMES) {
            const double seconds = wall_seconds() - wall;
            std::printf("%s %.3f %.3f %.1f\n", name, (process_cpu_seconds() - cpu) / seconds,
                        (other_cpu_seconds(xServer) - xCpu) / seconds, MEASURED_FRAMES / seconds);
            std::fflush(stdout);
        }
    }
    long End() const { return first + MEASURED_FRAMES; }

private:
    const char* name;
    long first;
    std::string xServer;
    double cpu = 0;
    double xCpu = 0;
    double wall = 0;
};

void tap(long frame, long at, int key) {
    if (frame == at) tc::SetKey(key, true);
    if (frame == at + 1) tc::SetKey(key, false);
}

// In the level: walks right and left a second each, jumping twice a second.
void play(long frame, long from) {
    const long t = frame - from;
    if (t < 0) return;
    const bool right = (t / 60) % 2 == 0;
    if (t % 60 == 0) {
        tc::SetKey(right ? KEY_A : KEY_D, false);
        tc::SetKey(right ? KEY_D : KEY_A, true);
    }
    if (t % 30 == 0) tc::SetKey(KEY_SPACE, true);
    if (t % 30 == 10) tc::SetKey(KEY_SPACE, false);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string xServer = argc > 1 ? argv[1] : "";
    // Two presses pass the logos; the title screen then stays.
    constexpr long TITLE_FRAME = 10;
    Stretch title("title", TITLE_FRAME + SETTLE_FRAMES, xServer);
    // The main menu, then a speed run of the first mountain: one player,
    // the first level, the speed-run modifier, START!.
    const std::vector<int> toSpeedRun = {KEY_SPACE, KEY_ENTER, KEY_ENTER, KEY_SPACE, KEY_ENTER, KEY_ENTER,
                                         KEY_DOWN,  KEY_RIGHT, KEY_RIGHT, KEY_UP,    KEY_ENTER};
    const long menusFrom = title.End();
    const long levelFrom = menusFrom + 4 * static_cast<long>(toSpeedRun.size());
    Stretch level("level", levelFrom + SETTLE_FRAMES, xServer);
    tc::SetFrameHook([&](long frame) {
        tap(frame, 0, KEY_SPACE);
        tap(frame, 2, KEY_SPACE);
        title.Frame(frame);
        for (std::size_t i = 0; i < toSpeedRun.size(); ++i)
            tap(frame, menusFrom + 4 * static_cast<long>(i), toSpeedRun[i]);
        play(frame, levelFrom);
        level.Frame(frame);
        if (frame == level.End()) tc::RequestClose();
    });
    return RunProgram();
}
