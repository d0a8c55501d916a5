// F12 screenshots and Ctrl+F12 GIF recordings, as raylib does them by default.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core.h"
#include "gif_writer.h"
#include "render.h"

namespace plat {
namespace {

// Ten calls make one recorded frame, shown for GIF_FRAME_DELAY hundredths of a second, so playback
// follows the call rate and matches real time only at 100 calls a second.
constexpr int GIF_FRAME_INTERVAL = 10;  // every 10th frame is recorded
constexpr int GIF_FRAME_DELAY = 10;     // in 1/100 s
// The indicator stays hidden while recordedFrames is 0 to 14, shows for 15 to 29, and alternates
// in that way.
constexpr int BLINK_FRAMES = 15;

struct Capture {
    // A recording increments the counter before using it, and a screenshot increments it after. A
    // fresh recording is screenrec001.gif, and a screenshot taken next is screenshot001.png.
    int counter = 0;  // shared by screenshots and recordings
    int recordedFrames = 0;
    GifWriter gif;
};

Capture capture;

// %03i pads to at least three digits: 7 gives BasePath()/screenshot007.png, and 1234 keeps all
// four digits.
std::string NumberedPath(const char *stem, int number, const char *extension) {
    char name[64];
    std::snprintf(name, sizeof(name), "%s%03i%s", stem, number, extension);
    return BasePath() + "/" + name;
}

// Built from 24 wedges. Each wedge is a quad with two corners at the centre and two on the rim.
void DrawDisc(Vector2 centre, float radius, Color color) {
    constexpr int SEGMENTS = 24;
    constexpr float TURN = 6.28318530717958647692f;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a0 = TURN * i / SEGMENTS;
        const float a1 = TURN * (i + 1) / SEGMENTS;
        const Vector2 corners[4] = {centre, centre,
                                    {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)},
                                    {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)}};
        FillQuad(corners, color);
    }
}

// The text is 10 pixels high starting at height - 25, so it is centred on the disc at height - 20.
void DrawRecordingIndicator() {
    const float height = static_cast<float>(CanvasHeight());
    DrawDisc(Vector2{30, height - 20}, 10, MAROON);
    DrawTextEx(DefaultFont(), "GIF RECORDING", Vector2{50, height - 25}, 10, 1, RED);
}

}  // namespace

// If the canvas cannot be read, the counter stays unchanged. It advances even when the PNG write
// fails, so a number is never reused.
void TakeScreenshot() {
    unsigned char *rgba = ReadCanvasRGBA();
    if (rgba == nullptr) return;
    const std::string path = NumberedPath("screenshot", capture.counter, ".png");
    const int width = CanvasWidth();
    if (stbi_write_png(path.c_str(), width, CanvasHeight(), 4, rgba, width * 4) != 0) {
        TraceLog(LOG_INFO, "SYSTEM: [%s] Screenshot taken successfully", path.c_str());
    } else {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Screenshot could not be saved", path.c_str());
    }
    std::free(rgba);
    ++capture.counter;
}

// A second call finishes the open recording. Opening advances the counter even if it fails, so
// each attempt gets a new number.
void ToggleGifRecording() {
    if (capture.gif.IsOpen()) {
        capture.gif.Close();
        TraceLog(LOG_INFO, "SYSTEM: Finish animated GIF recording");
        return;
    }
    ++capture.counter;
    const std::string path = NumberedPath("screenrec", capture.counter, ".gif");
    if (!capture.gif.Open(path, CanvasWidth(), CanvasHeight())) {
        TraceLog(LOG_WARNING, "SYSTEM: [%s] Animated GIF could not be created", path.c_str());
        return;
    }
    capture.recordedFrames = 0;
    // Strips BasePath and its slash so the log shows only the file name.
    TraceLog(LOG_INFO, "SYSTEM: Start animated GIF recording: %s", path.substr(BasePath().size() + 1).c_str());
}

void UpdateGifRecording() {
    if (!capture.gif.IsOpen()) return;
    // The counter is raised before the test, so the first frame is read on the tenth call after
    // opening. That read comes before the indicator is drawn, so the indicator stays out of it.
    ++capture.recordedFrames;
    if (capture.recordedFrames % GIF_FRAME_INTERVAL == 0) {
        unsigned char *rgba = ReadCanvasRGBA();
        if (rgba != nullptr) capture.gif.AddFrame(rgba, CanvasWidth(), CanvasHeight(), GIF_FRAME_DELAY);
        std::free(rgba);
    }
    if ((capture.recordedFrames / BLINK_FRAMES) % 2 == 1) DrawRecordingIndicator();
}

// Closing writes the trailer of any open recording, and numbering starts again at 000.
void ResetCapture() {
    capture.gif.Close();
    capture.counter = 0;
    capture.recordedFrames = 0;
}

}  // namespace plat
