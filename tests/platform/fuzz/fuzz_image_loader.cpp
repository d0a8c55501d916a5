// libFuzzer target: any bytes as a PNG file, loaded as an image and as a
// texture. Neither may read or write outside its buffers, nor leak
// (AddressSanitizer and LeakSanitizer watch), and no picture past the
// loader's pixel cap is decoded, whatever format the bytes are in.
#include <cstddef>
#include <cstdint>

#include "fuzz_loader_window.h"
#include "platform/core.h"
#include "raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OpenLoaderWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(data, size, ".png");
    const Image image = LoadImage(path.c_str());
    if (static_cast<long long>(image.width) * image.height > plat::MAX_IMAGE_PIXELS) __builtin_trap();
    UnloadImage(image);
    UnloadTexture(LoadTexture(path.c_str()));
    return 0;
}
