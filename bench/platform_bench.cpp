// A 900 x 600 frame of 500 textured sprites (16 x 16 cells drawn at 32 x 32,
// a quarter of them mirrored) and 20 lines of text, drawn by the software
// renderer and presented to a headless window, four ways interleaved frame
// by frame in one process: through our raylib layer with and without its
// pre-scaled pictures, and with bare SDL calls, scaling as it draws and
// copying pictures it scaled ahead of time 1:1.
#include <benchmark/benchmark.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cpu_clock.h"
#include "raylib.h"
#include "platform/testing.h"

namespace {

constexpr int SCREEN_WIDTH = 900;
constexpr int SCREEN_HEIGHT = 600;
constexpr int SPRITE_COUNT = 500;
constexpr int LINE_COUNT = 20;
// The sheet is 64 x 64 pixels cut into 16 x 16 cells, four per side, and every sprite is drawn at
// 32 x 32, so each one is scaled up twice in both directions.
constexpr int SHEET_SIZE = 64;
constexpr int CELL = 16;
constexpr int SPRITE_SIZE = 32;
constexpr float TEXT_SIZE = 20.0f;
constexpr float TEXT_SPACING = 1.0f;
const char *const TEXT_LINE = "FLOOR 07  SCORE 004250  TIME 01:23  LIVES 3";
const char *const FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// `cell` is the sprite's source rectangle on the sheet, x and y are its top-left corner on screen,
// and `mirrored` flips it left to right.
struct Sprite {
    SDL_Rect cell;
    float x;
    float y;
    bool mirrored;
};

// The fixed seed makes every call return the same 500 sprites, so the layer scene and both bare
// scenes draw identical frames. Positions start at -16, so sprites can hang partly off screen.
// Every fourth sprite (i = 0, 4, 8, ...) is mirrored, 125 in all.
std::vector<Sprite> Scene() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-16.0f, SCREEN_WIDTH - 16.0f);
    std::uniform_real_distribution<float> y(-16.0f, SCREEN_HEIGHT - 16.0f);
    std::uniform_int_distribution<int> cell(0, SHEET_SIZE / CELL - 1);
    std::vector<Sprite> sprites;
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        const SDL_Rect source{cell(random) * CELL, cell(random) * CELL, CELL, CELL};
        sprites.push_back({source, x(random), y(random), i % 4 == 0});
    }
    return sprites;
}

// A sprite sheet with transparent corners in every cell, as sprites have.
std::string WriteSheet() {
    std::vector<unsigned char> rgba(SHEET_SIZE * SHEET_SIZE * 4);
    for (int y = 0; y < SHEET_SIZE; ++y) {
        for (int x = 0; x < SHEET_SIZE; ++x) {
            unsigned char *p = &rgba[(y * SHEET_SIZE + x) * 4];
            // cx and cy are the pixel's offset from its cell's centre, from -8 to 7. A cell corner
            // (cx = cy = -8) gives 128, which is not under 56, so it is transparent; the centre
            // gives 0 and is opaque.
            const int cx = x % CELL - CELL / 2;
            const int cy = y % CELL - CELL / 2;
            // x * 4 tops out at 252 for x = 63, so the cast never wraps.
            p[0] = static_cast<unsigned char>(x * 4);
            p[1] = static_cast<unsigned char>(y * 4);
            p[2] = 180;
            p[3] = (cx * cx + cy * cy < 56) ? 255 : 0;
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() / "kalvora-bench-sheet.png").string();
    stbi_write_png(path.c_str(), SHEET_SIZE, SHEET_SIZE, 4, rgba.data(), SHEET_SIZE * 4);
    return path;
}

Font BenchFont() { return LoadFont(std::filesystem::exists(FONT_PATH) ? FONT_PATH : ""); }

// The frame through the layer.
struct LayerScene {
    LayerScene() : sprites(Scene()), sheet(LoadTexture(WriteSheet().c_str())), font(BenchFont()) {}
    ~LayerScene() {
        UnloadFont(font);
        UnloadTexture(sheet);
    }
    void Frame() const {
        BeginDrawing();
        ClearBackground(BLACK);
        for (const Sprite &s : sprites) {
            // raylib mirrors on a negative source width, and the 16-pixel cell is stretched to the
            // 32 x 32 destination.
            const float width = s.mirrored ? -CELL : CELL;
            DrawTexturePro(sheet, Rectangle{float(s.cell.x), float(s.cell.y), width, CELL},
                           Rectangle{s.x, s.y, SPRITE_SIZE, SPRITE_SIZE}, Vector2{0, 0}, 0.0f, WHITE);
        }
        for (int line = 0; line < LINE_COUNT; ++line) {
            DrawTextEx(font, TEXT_LINE, Vector2{20.0f, 20.0f + line * 28.0f}, TEXT_SIZE, TEXT_SPACING, WHITE);
        }
        EndDrawing();
    }
    std::vector<Sprite> sprites;
    Texture2D sheet;
    Font font;
};

// The loaded surface only borrows stb's pixels, so it is freed before they are; the converted copy
// owns its own.
SDL_Surface *SheetSurface() {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char *pixels = stbi_load(WriteSheet().c_str(), &width, &height, &channels, 4);
    SDL_Surface *loaded = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_RGBA32);
    SDL_Surface *sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    stbi_image_free(pixels);
    return sheet;
}

// The font's atlas rebuilt from its glyph images.
SDL_Surface *AtlasSurface(const Font &font) {
    // Each glyph is placed at its own rectangle in `font.recs`, so the same rectangles serve as
    // source cells in Text.
    SDL_Surface *atlas = SDL_CreateRGBSurfaceWithFormat(0, font.texture.width, font.texture.height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
    // The fill is white with zero alpha, so only the alpha written below, one byte per glyph
    // pixel, shapes the letters.
    SDL_FillRect(atlas, nullptr, 0x00FFFFFF);
    for (int i = 0; i < font.glyphCount; ++i) {
        const Image &glyph = font.glyphs[i].image;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                auto *pixel = static_cast<unsigned char *>(atlas->pixels) +
                              (static_cast<int>(font.recs[i].y) + y) * atlas->pitch +
                              (static_cast<int>(font.recs[i].x) + x) * 4;
                // On a little-endian machine, byte 3 of an ARGB8888 pixel in memory is its alpha.
                pixel[3] = static_cast<const unsigned char *>(glyph.data)[y * glyph.width + x];
            }
        }
    }
    return atlas;
}

// `source` of `surface` scaled to width x height and mirrored as asked.
SDL_Texture *ScaledTexture(SDL_Renderer *renderer, SDL_Surface *surface, SDL_Rect source, int width, int height,
                           bool mirrored) {
    SDL_Surface *scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // With blending on, the blit would blend the cell onto the new surface instead of copying its
    // alpha, and the transparent corners would be lost. The setting stays on `surface` afterwards.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect target{0, 0, width, height};
    SDL_BlitScaled(surface, &source, scaled, &target);
    for (int y = 0; mirrored && y < height; ++y) {
        auto *row = reinterpret_cast<Uint32 *>(static_cast<Uint8 *>(scaled->pixels) + y * scaled->pitch);
        std::reverse(row, row + width);
    }
    SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, scaled);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(scaled);
    return texture;
}

// The same frame with bare SDL calls, on a window of its own: `prescaled`
// copies pictures scaled ahead of time 1:1, otherwise SDL scales as it draws.
class BareScene {
public:
    // Each instance has its own window and software renderer, and the textures made here belong to
    // that renderer.
    BareScene(const Font &font, bool prescaled) : font_(font), prescaled_(prescaled), sprites_(Scene()) {
        window_ = SDL_CreateWindow("bench: bare SDL", 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        sheet_ = SheetSurface();
        atlas_ = AtlasSurface(font);
        sheetTexture_ = SDL_CreateTextureFromSurface(renderer_, sheet_);
        atlasTexture_ = SDL_CreateTextureFromSurface(renderer_, atlas_);
        SDL_SetTextureBlendMode(sheetTexture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureBlendMode(atlasTexture_, SDL_BLENDMODE_BLEND);
    }
    ~BareScene() {
        SDL_FreeSurface(atlas_);
        SDL_FreeSurface(sheet_);
        SDL_DestroyRenderer(renderer_);  // with its textures
        SDL_DestroyWindow(window_);
    }
    BareScene(const BareScene &) = delete;
    BareScene &operator=(const BareScene &) = delete;

    void Frame() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Sprite &s : sprites_) {
            // SDL_Rect holds whole pixels, so the float positions are rounded to the nearest one.
            const SDL_Rect dest{int(std::lround(s.x)), int(std::lround(s.y)), SPRITE_SIZE, SPRITE_SIZE};
            Copy(sheet_, sheetTexture_, s.cell, dest, s.mirrored);
        }
        for (int line = 0; line < LINE_COUNT; ++line) Text(20.0f, 20.0f + line * 28.0f);
        SDL_RenderPresent(renderer_);
        // Pending events are drained every frame so they do not pile up over the run.
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }

private:
    void Copy(SDL_Surface *surface, SDL_Texture *texture, SDL_Rect source, SDL_Rect dest, bool mirrored) {
        if (!prescaled_) {
            SDL_RenderCopyEx(renderer_, texture, &source, &dest, 0.0, nullptr,
                             mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            return;
        }
        // The cache holds one texture per surface, source corner, destination size and mirroring.
        // Packing a * 4096 + b keeps pairs distinct while b stays below 4096: sheet cell (16, 32)
        // drawn at 32 x 32 and mirrored gets the key ((true, 65568), (131104, true)).
        const auto key = std::make_pair(std::make_pair(surface == sheet_, source.x * 4096 + source.y),
                                        std::make_pair(dest.w * 4096 + dest.h, mirrored));
        // operator[] inserts a null entry the first time a key is seen, so the first frame builds
        // each picture and later frames copy it 1:1.
        SDL_Texture *&picture = pictures_[key];
        if (picture == nullptr) picture = ScaledTexture(renderer_, surface, source, dest.w, dest.h, mirrored);
        SDL_RenderCopy(renderer_, picture, nullptr, &dest);
    }

    void Text(float x, float y) {
        // Glyph rectangles and offsets are in the font's base size; a base size of 32 would give a
        // scale of 0.625.
        const float scale = TEXT_SIZE / font_.baseSize;
        float pen = 0.0f;
        for (const char *c = TEXT_LINE; *c != '\0'; ++c) {
            // Glyph i is taken to be character 32 + i, so TEXT_LINE must hold only printable ASCII
            // from the space upward.
            const int index = *c - 32;
            const Rectangle &rec = font_.recs[index];
            const GlyphInfo &glyph = font_.glyphs[index];
            // Spaces draw nothing but still move the pen.
            if (*c != ' ') {
                const SDL_Rect source{int(rec.x), int(rec.y), int(rec.width), int(rec.height)};
                const SDL_Rect dest{int(std::lround(x + pen + glyph.offsetX * scale)),
                                    int(std::lround(y + glyph.offsetY * scale)), int(std::lround(rec.width * scale)),
                                    int(std::lround(rec.height * scale))};
                // Glyphs whose scaled size rounds to zero are skipped.
                if (dest.w > 0 && dest.h > 0) Copy(atlas_, atlasTexture_, source, dest, false);
            }
            // The pen moves by the scaled advance, or by the rectangle width when the advance is
            // zero, plus one pixel of spacing after every character.
            pen += (glyph.advanceX != 0 ? glyph.advanceX : rec.width) * scale + TEXT_SPACING;
        }
    }

    const Font &font_;
    bool prescaled_;
    std::vector<Sprite> sprites_;
    SDL_Window *window_ = nullptr;
    SDL_Renderer *renderer_ = nullptr;
    SDL_Surface *sheet_ = nullptr;
    SDL_Surface *atlas_ = nullptr;
    SDL_Texture *sheetTexture_ = nullptr;
    SDL_Texture *atlasTexture_ = nullptr;
    std::map<std::pair<std::pair<bool, int>, std::pair<int, bool>>, SDL_Texture *> pictures_;
};

void InterleavedFrames(benchmark::State &state) {
    InitWindow(SCREEN_WIDTH, SCREEN_HEIGHT, "bench: layer");
    // Quality "0" asks SDL for nearest-neighbour scaling. It is set before any scene below creates
    // its textures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    {
        // Declared first so it is destroyed last, because both bare scenes keep a reference to its
        // font.
        const LayerScene layer;
        BareScene bareScaled(layer.font, false);
        BareScene barePrescaled(layer.font, true);
        double seconds[4] = {0, 0, 0, 0};
        // Each iteration times all four variants back to back, so a busy moment on the machine
        // slows them alike.
        for (auto _ : state) {
            // The flag alone separates the two layer timings, so it is set again before each layer
            // frame.
            testing_control::UsePrescaledSprites(true);
            bench::Timed(seconds[0], [&] { layer.Frame(); });
            testing_control::UsePrescaledSprites(false);
            bench::Timed(seconds[1], [&] { layer.Frame(); });
            bench::Timed(seconds[2], [&] { bareScaled.Frame(); });
            bench::Timed(seconds[3], [&] { barePrescaled.Frame(); });
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["layer_ms"] = seconds[0] / frames * 1e3;
        state.counters["layer_scaling_ms"] = seconds[1] / frames * 1e3;
        state.counters["bare_scaling_ms"] = seconds[2] / frames * 1e3;
        state.counters["bare_prescaled_ms"] = seconds[3] / frames * 1e3;
        // The ratios compare totals over the same frames: 1.2 would mean the layer with pre-scaled
        // pictures takes 20% more CPU than bare SDL copying them.
        state.counters["layer/bare_prescaled"] = seconds[0] / seconds[3];
        state.counters["layer_scaling/bare_scaling"] = seconds[1] / seconds[2];
        state.counters["layer/layer_scaling"] = seconds[0] / seconds[1];
    }
    // This runs after the scope closes, so every texture, font and bare window is freed before the
    // layer's window is shut.
    testing_control::ShutdownWindow();
}

}  // namespace

BENCHMARK(InterleavedFrames)->Unit(benchmark::kMillisecond)->Iterations(300);

// Its own main sets the driver variables before any benchmark opens a window.
int main(int argc, char **argv) {
    // Headless unless told otherwise, like the tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
