// A minimal animated GIF writer for Ctrl+F12 recordings: a fixed 252-colour
// palette and uncompressed LZW codes, so it needs no colour search and
// little code. Recordings are a debugging aid, not a showcase.
#ifndef KALVORA_PLATFORM_GIF_WRITER_H
#define KALVORA_PLATFORM_GIF_WRITER_H

#include <cstdio>
#include <string>
#include <vector>

namespace plat {

class GifWriter {
public:
    GifWriter() = default;
    GifWriter(const GifWriter &) = delete;
    GifWriter &operator=(const GifWriter &) = delete;
    ~GifWriter();

    bool Open(const std::string &path, int width, int height);
    bool IsOpen() const { return file_ != nullptr; }
    // Appends an RGBA frame of the opened size, shown for `delay` 1/100 s.
    void AddFrame(const unsigned char *rgba, int width, int height, int delay);
    // Writes the trailer and closes the file.
    bool Close();

private:
    void WriteBytes(const std::vector<unsigned char> &bytes);

    std::FILE *file_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// The palette index of an RGB colour (6 red x 7 green x 6 blue levels).
unsigned char GifPaletteIndex(unsigned char r, unsigned char g, unsigned char b);

}  // namespace plat

#endif  // KALVORA_PLATFORM_GIF_WRITER_H
