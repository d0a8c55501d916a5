// The picture tools' one way to write what the headless window showed.
#ifndef KALVORA_TOOLS_FRAME_PNG_H
#define KALVORA_TOOLS_FRAME_PNG_H

#include <filesystem>

// Writes the frame just presented as an RGBA PNG file; says so on the error
// stream when the file cannot be written.
void write_frame_png(const std::filesystem::path& file);

#endif  // KALVORA_TOOLS_FRAME_PNG_H
