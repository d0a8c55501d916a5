/*
 * Reads the last presented frame from the testing layer, writes it as a PNG with rows of width
 * times four bytes, then frees it.
 */
#include "frame_png.h"

#include <stb_image_write.h>

#include <cstdio>
#include <string>

#include "platform/testing.h"

void write_frame_png(const std::filesystem::path& file) {
    Image frame = testing_control::GetLastFrame();
    const std::string path = file.string();
    if (stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.data, frame.width * 4) == 0) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    }
    UnloadImage(frame);
}
