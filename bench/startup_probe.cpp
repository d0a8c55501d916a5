// The program as the start-up benchmark starts it: the real RunProgram, which
// writes the moment its first frame is presented to the file named by its
// argument and then closes its window.
#include <chrono>
#include <fstream>

#include "frontend/Program.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* report = argv[1];
    testing_control::SetFrameHook([report](long frame) {
        if (frame != 0) return;
        const auto presented = std::chrono::steady_clock::now().time_since_epoch();
        std::ofstream(report) << std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count() << "\n";
        testing_control::RequestClose();
    });
    return RunProgram();
}
