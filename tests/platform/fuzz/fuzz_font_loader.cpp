// libFuzzer target: any bytes as a font file. Loading gives the font or the
// default one and never reads outside the file; measuring and unloading the
// result stay sound too (AddressSanitizer and LeakSanitizer watch).
#include <cstddef>
#include <cstdint>

#include "fuzz_loader_window.h"
#include "raylib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    OpenLoaderWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInput(data, size, ".otf");
    Font font = LoadFont(path.c_str());
    if (font.texture.id == 0) __builtin_trap();  // neither the font nor the default
    MeasureTextEx(font, "KALVORA 0123 ~|_", 32, 2);
    UnloadFont(font);
    return 0;
}
