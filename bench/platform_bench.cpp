// A 900 x 600 frame of 500 textured sprites and 20 lines of text, drawn by
// the software renderer through our raylib layer and with bare SDL calls.
// Both present the frame to a window (headless: the offscreen driver) and
// poll events, so the difference is the layer's own cost.
#include <benchmark/benchmark.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "raylib.h"
#include "testing.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 600;
constexpr int kSpriteCount = 500;
constexpr int kLineCount = 20;
constexpr int kSheetSize = 64;
constexpr int kCell = 16;
constexpr float kSpriteSize = 32.0f;
constexpr float kTextSize = 20.0f;
constexpr float kTextSpacing = 1.0f;
const char *const kLine = "FLOOR 07  SCORE 004250  TIME 01:23  LIVES 3";
const char *const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Sprite {
    SDL_Rect cell;
    float x;
    float y;
    bool mirrored;
};

std::vector<Sprite> Scene() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-16.0f, kWidth - 16.0f);
    std::uniform_real_distribution<float> y(-16.0f, kHeight - 16.0f);
    std::uniform_int_distribution<int> cell(0, kSheetSize / kCell - 1);
    std::vector<Sprite> sprites;
    for (int i = 0; i < kSpriteCount; ++i) {
        const SDL_Rect source{cell(random) * kCell, cell(random) * kCell, kCell, kCell};
        sprites.push_back({source, x(random), y(random), i % 4 == 0});
    }
    return sprites;
}

// A sprite sheet with transparent corners in every cell, as sprites have.
std::string WriteSheet() {
    std::vector<unsigned char> rgba(kSheetSize * kSheetSize * 4);
    for (int y = 0; y < kSheetSize; ++y) {
        for (int x = 0; x < kSheetSize; ++x) {
            unsigned char *p = &rgba[(y * kSheetSize + x) * 4];
            const int cx = x % kCell - kCell / 2;
            const int cy = y % kCell - kCell / 2;
            p[0] = static_cast<unsigned char>(x * 4);
            p[1] = static_cast<unsigned char>(y * 4);
            p[2] = 180;
            p[3] = (cx * cx + cy * cy < 56) ? 255 : 0;
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() / "kalvora-bench-sheet.png").string();
    stbi_write_png(path.c_str(), kSheetSize, kSheetSize, 4, rgba.data(), kSheetSize * 4);
    return path;
}

Font BenchFont() { return LoadFont(std::filesystem::exists(kFontPath) ? kFontPath : ""); }

void LayerFrame(benchmark::State &state) {
    InitWindow(kWidth, kHeight, "bench: layer");
    const std::vector<Sprite> sprites = Scene();
    const Texture2D sheet = LoadTexture(WriteSheet().c_str());
    const Font font = BenchFont();
    for (auto _ : state) {
        BeginDrawing();
        ClearBackground(BLACK);
        for (const Sprite &s : sprites) {
            const float width = s.mirrored ? -kCell : kCell;
            DrawTexturePro(sheet, Rectangle{float(s.cell.x), float(s.cell.y), width, kCell},
                           Rectangle{s.x, s.y, kSpriteSize, kSpriteSize}, Vector2{0, 0}, 0.0f, WHITE);
        }
        for (int line = 0; line < kLineCount; ++line) {
            DrawTextEx(font, kLine, Vector2{20.0f, 20.0f + line * 28.0f}, kTextSize, kTextSpacing, WHITE);
        }
        EndDrawing();
    }
    UnloadFont(font);
    UnloadTexture(sheet);
    testing_control::ShutdownWindow();
}

// The font's atlas rebuilt from its glyph images, for the bare renderer.
SDL_Texture *AtlasTexture(SDL_Renderer *renderer, const Font &font) {
    SDL_Surface *atlas = SDL_CreateRGBSurfaceWithFormat(0, font.texture.width, font.texture.height, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(atlas, nullptr, 0x00FFFFFF);
    for (int i = 0; i < font.glyphCount; ++i) {
        const Image &glyph = font.glyphs[i].image;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                auto *pixel = static_cast<unsigned char *>(atlas->pixels) +
                              (static_cast<int>(font.recs[i].y) + y) * atlas->pitch +
                              (static_cast<int>(font.recs[i].x) + x) * 4;
                pixel[3] = static_cast<const unsigned char *>(glyph.data)[y * glyph.width + x];
            }
        }
    }
    SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, atlas);
    SDL_FreeSurface(atlas);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture *SheetTexture(SDL_Renderer *renderer) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char *pixels = stbi_load(WriteSheet().c_str(), &width, &height, &channels, 4);
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    stbi_image_free(pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void BareText(SDL_Renderer *renderer, SDL_Texture *atlas, const Font &font, float x, float y) {
    const float scale = kTextSize / font.baseSize;
    float pen = 0.0f;
    for (const char *c = kLine; *c != '\0'; ++c) {
        const int index = *c - 32;
        const Rectangle &rec = font.recs[index];
        const GlyphInfo &glyph = font.glyphs[index];
        if (*c != ' ') {
            const SDL_Rect source{int(rec.x), int(rec.y), int(rec.width), int(rec.height)};
            const SDL_FRect dest{x + pen + glyph.offsetX * scale, y + glyph.offsetY * scale, rec.width * scale,
                                 rec.height * scale};
            SDL_RenderCopyF(renderer, atlas, &source, &dest);
        }
        pen += (glyph.advanceX != 0 ? glyph.advanceX : rec.width) * scale + kTextSpacing;
    }
}

void BareSdlFrame(benchmark::State &state) {
    // The layer only supplies the same font data; it draws nothing here.
    InitWindow(64, 64, "bench: font source");
    const Font font = BenchFont();
    SDL_Window *window = SDL_CreateWindow("bench: bare SDL", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer *renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Texture *sheet = SheetTexture(renderer);
    SDL_Texture *atlas = AtlasTexture(renderer, font);
    const std::vector<Sprite> sprites = Scene();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Sprite &s : sprites) {
            const SDL_FRect dest{s.x, s.y, kSpriteSize, kSpriteSize};
            SDL_RenderCopyExF(renderer, sheet, &s.cell, &dest, 0.0, nullptr,
                              s.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        }
        for (int line = 0; line < kLineCount; ++line) BareText(renderer, atlas, font, 20.0f, 20.0f + line * 28.0f);
        SDL_RenderPresent(renderer);
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    UnloadFont(font);
    testing_control::ShutdownWindow();
}

}  // namespace

BENCHMARK(LayerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    // Headless unless told otherwise, like the tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
