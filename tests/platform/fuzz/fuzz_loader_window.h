// What the font and image loader targets share: a headless window for the
// textures, and each input written to a file for the loaders to read.
#ifndef KALVORA_TESTS_PLATFORM_FUZZ_LOADER_WINDOW_H
#define KALVORA_TESTS_PLATFORM_FUZZ_LOADER_WINDOW_H

#include <cstddef>
#include <cstdint>
#include <string>

// Opens a small headless window and sends the loaders' log lines to
// /dev/null; libFuzzer reports on standard error.
void OpenLoaderWindow();

// Writes the input to a file with the given extension in the system's
// temporary folder and returns its path.
std::string WriteInput(const std::uint8_t* data, std::size_t size, const char* extension);

#endif  // KALVORA_TESTS_PLATFORM_FUZZ_LOADER_WINDOW_H
