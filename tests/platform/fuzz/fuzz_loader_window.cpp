/*
 * Prepares what the fuzz targets share. OpenLoaderWindow chooses SDL's offscreen video driver and
 * software renderer through the environment, sends standard output to /dev/null and only then
 * opens the window. WriteInput overwrites a single temporary file per process with each input; the
 * file is named once, with the process id and the extension of the first call, and is deleted at
 * exit.
 */
#include "fuzz_loader_window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

#include "raylib.h"

void OpenLoaderWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    InitWindow(64, 64, "fuzz");
}

namespace {

// The file the inputs are written to, removed when the fuzzer exits.
struct InputFile {
    explicit InputFile(std::string name) : path(std::move(name)) {}
    ~InputFile() { std::remove(path.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const std::string path;
};

}  // namespace

std::string WriteInput(const std::uint8_t* data, std::size_t size, const char* extension) {
    // Static, so it is made on the first call only and its destructor removes the file when the
    // program exits.
    static const InputFile file(
        (std::filesystem::temp_directory_path() / ("kalvora-fuzz-" + std::to_string(getpid()) + extension)).string());
    // Truncating stops a shorter input from keeping the tail of the previous one.
    std::ofstream(file.path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file.path;
}
