// libFuzzer target: any bytes as a PNG file, loaded as an image and as a
// texture. Neither may read or write outside its buffers, nor leak
// (AddressSanitizer and LeakSanitizer watch).
#include <cstddef>
#include <cstdint>

#include "fuzz_loader_window.h"
#include "raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OpenLoaderWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(data, size, ".png");
    UnloadImage(LoadImage(path.c_str()));
    UnloadTexture(LoadTexture(path.c_str()));
    return 0;
}
