// The window, the frame and its clock.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>

#include "close_signals.h"
#include "core.h"
#include "frame_clock.h"
#include "render.h"
#include "render_choice.h"

namespace plat {
namespace {

struct WindowState {
    SDL_Window *window = nullptr;
    bool ready = false;
    bool fullscreen = false;
    bool vsync = false;  // frames wait for the display's refresh
    bool closeRequested = false;
    unsigned int flags = 0;
    int screenWidth = 0;  // the recorded size GetScreenWidth/Height report
    int screenHeight = 0;
    int windowedX = 0;  // where leaving fullscreen puts the window back
    int windowedY = 0;
    int exitKey = KEY_ESCAPE;
    std::string basePath;
    int monitorWidthOverride = 0;
    int monitorHeightOverride = 0;
};

struct FrameClock {
    double previous = 0.0;  // the last time stamp taken
    double update = 0.0;    // BeginDrawing's share of the frame
    double frame = 0.0;     // the frame's time, measured or fixed
    double target = 0.0;    // the frame cap, 0 for none
    float fixed = 0.0f;     // test control: every frame lasts this long
    float longest = 0.0f;   // the most GetFrameTime reports, 0 for no bound
    float step = 0.0f;      // a simulation step GetFrameTime reports instead, 0 for none
};

constexpr int DEFAULT_REFRESH_RATE = 60;

WindowState state;
FrameClock frameClock;

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// How often the frame cap's wait fetches the devices' events.
constexpr double EVENT_FETCH_SECONDS = 0.001;

// Sleeps most of the time and spins the rest, for an accurate frame cap.
// Meanwhile the devices' events are fetched as they come: SDL stamps an
// event when it fetches it, and a key's moment is read from its stamp.
void WaitSeconds(double seconds) {
    const double start = Now();
    const double end = start + seconds;
    const double sleepEnd = start + seconds * 0.95;
    for (double now = Now(); now < sleepEnd; now = Now()) {
        SDL_PumpEvents();
        const double nap = std::min(EVENT_FETCH_SECONDS, sleepEnd - now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nap));
    }
    while (Now() < end) {
    }
}

// The display, or the driver SDL_VIDEODRIVER names (offscreen, for tests and
// CI). Without either the program says so: running unseen helps no one.
bool StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    bool started = SDL_InitSubSystem(subsystems) == 0;
    // SDL falls back to drawing offscreen by itself when no display answers.
    const bool asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (started && !asked && IsHeadlessVideoDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(subsystems);
        SDL_SetError("no DISPLAY or WAYLAND_DISPLAY answers");
        started = false;
    }
    if (!started) {
        std::fprintf(stderr, "No display to open a window on (%s); SDL_VIDEODRIVER=offscreen draws without one\n",
                     SDL_GetError());
    }
    // Where the window system can show a window's surface by itself, our
    // software frame goes straight to it: through SDL's default, a GL
    // texture, it costs several times the drawing itself wherever GL
    // rasterizes on the CPU, and a GPU start-up of over a second on the
    // offscreen driver. Wayland, KMSDRM and macOS have no surface of their
    // own, so SDL decides there. A value the player set wins over ours.
    if (started && HasOwnWindowFramebuffer(SDL_GetCurrentVideoDriver())) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    return started;
}

int MonitorSize(int monitor, bool width) {
    if (monitor == 0 && state.monitorWidthOverride > 0) {
        return width ? state.monitorWidthOverride : state.monitorHeightOverride;
    }
    SDL_DisplayMode mode;
    if (monitor < 0 || monitor >= SDL_GetNumVideoDisplays() || SDL_GetCurrentDisplayMode(monitor, &mode) != 0) {
        TraceLog(LOG_WARNING, "GLFW: Failed to find selected monitor");
        return 0;
    }
    return width ? mode.w : mode.h;
}

// The shortest frame: the cap, or with v-sync one refresh of the display.
// Frames are presented by copying, so v-sync is kept by waiting.
double FrameTarget() {
    if (!state.vsync) return frameClock.target;
    SDL_DisplayMode mode;
    const bool known = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
    return std::max(frameClock.target, 1.0 / (known ? mode.refresh_rate : DEFAULT_REFRESH_RATE));
}

void LogDisplay() {
    TraceLog(LOG_INFO, "DISPLAY: Device initialized successfully");
    TraceLog(LOG_INFO, "    > Display size: %i x %i", MonitorSize(0, true), MonitorSize(0, false));
    TraceLog(LOG_INFO, "    > Screen size:  %i x %i", state.screenWidth, state.screenHeight);
    TraceLog(LOG_INFO, "    > Render size:  %i x %i", CanvasWidth(), CanvasHeight());
    TraceLog(LOG_INFO, "    > Video driver: %s", SDL_GetCurrentVideoDriver());
    TraceLog(LOG_INFO, "    > Renderer:     %s", RendererName());
}

bool OpenWindow(int width, int height, const char *title) {
    if (!StartVideo()) return false;
    const int monitorWidth = MonitorSize(0, true);
    const int monitorHeight = MonitorSize(0, false);
    state.screenWidth = width > 0 ? width : monitorWidth;
    state.screenHeight = height > 0 ? height : monitorHeight;
    const int x = monitorWidth / 2 - state.screenWidth / 2;
    const int y = monitorHeight / 2 - state.screenHeight / 2;
    const char *caption = (title != nullptr && title[0] != '\0') ? title : " ";
    state.window = SDL_CreateWindow(caption, x, y, state.screenWidth, state.screenHeight, SDL_WINDOW_SHOWN);
    if (state.window == nullptr) return false;
    return CreateCanvas(state.window, state.screenWidth, state.screenHeight);
}

}  // namespace

SDL_Window *Window() { return state.window; }
void RequestWindowClose() { state.closeRequested = true; }
int ExitKey() { return state.exitKey; }
const std::string &BasePath() { return state.basePath; }

void OverrideMonitorSize(int width, int height) {
    state.monitorWidthOverride = width;
    state.monitorHeightOverride = height;
}

void OverrideFrameTime(float seconds) { frameClock.fixed = seconds > 0.0f ? seconds : 0.0f; }

void CloseWindowAndReset() {
    UnloadDefaultFont();
    DestroyCanvas();
    CloseGamepads();
    if (state.window != nullptr) SDL_DestroyWindow(state.window);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    state = WindowState{};
    frameClock = FrameClock{};
    ResetInput();
    ResetCapture();
}

}  // namespace plat

using plat::frameClock;
using plat::state;

extern "C" {

void InitWindow(int width, int height, const char *title) {
    if (state.ready) {
        TraceLog(LOG_WARNING, "SYSTEM: Window already initialized");
        return;
    }
    TraceLog(LOG_INFO, "Initializing raylib 4.5");
    TraceLog(LOG_INFO, "Platform backend: DESKTOP (SDL2)");
    plat::ResetInput();
    plat::ResetFrameHook();
    state.exitKey = KEY_ESCAPE;
    if (!plat::OpenWindow(width, height, title)) {
        TraceLog(LOG_FATAL, "Failed to initialize Graphic Device");
        return;
    }
    state.ready = true;
    state.vsync = (state.flags & FLAG_VSYNC_HINT) != 0;
    plat::CatchCloseSignals();
    plat::LogDisplay();
    frameClock.previous = plat::Now();
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    std::error_code error;
    state.basePath = std::filesystem::current_path(error).string();
    plat::LoadDefaultFont();
    if ((state.flags & FLAG_FULLSCREEN_MODE) != 0) {
        state.flags &= ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
        ToggleFullscreen();
    }
}

bool WindowShouldClose(void) {
    if (!state.ready) return true;
    while ((SDL_GetWindowFlags(state.window) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_Delay(10);
        SDL_PumpEvents();
    }
    const bool requested = state.closeRequested || plat::TakeCloseSignal();
    state.closeRequested = false;
    return requested;
}

void SetConfigFlags(unsigned int flags) { state.flags |= flags; }

void SetTargetFPS(int fps) {
    frameClock.target = fps < 1 ? 0.0 : 1.0 / fps;
    TraceLog(LOG_INFO, "TIMER: Target time per frame: %.3f milliseconds", frameClock.target * 1000.0);
}

float GetFrameTime(void) {
    if (frameClock.step > 0.0f) return frameClock.step;
    const float longest = GetMaxFrameTime();
    if (longest > 0.0f && frameClock.frame > longest) return longest;
    return static_cast<float>(frameClock.frame);
}

void SetExitKey(int key) { state.exitKey = key; }

void SetWindowIcon(Image image) {
    if (!state.ready || image.data == nullptr) return;
    if (image.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) {
        TraceLog(LOG_WARNING, "GLFW: Window icon image must be in R8G8B8A8 pixel format");
        return;
    }
    SDL_Surface *icon = SDL_CreateRGBSurfaceWithFormatFrom(image.data, image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(state.window, icon);
    SDL_FreeSurface(icon);
}

void SetWindowSize(int width, int height) {
    if (!state.ready || width < 1 || height < 1) return;
    if (state.fullscreen) {
        // Changes the fullscreen video mode; the recorded size stays.
        SDL_DisplayMode mode{0, width, height, 0, nullptr};
        SDL_SetWindowDisplayMode(state.window, &mode);
    } else {
        // The size it has already: the frame and the textures stay as they
        // are, instead of all moving to a new canvas (as at every start).
        int shownWidth = 0;
        int shownHeight = 0;
        SDL_GetWindowSize(state.window, &shownWidth, &shownHeight);
        const bool same = shownWidth == width && shownHeight == height && state.screenWidth == width &&
                          state.screenHeight == height;
        if (same) return;
        SDL_SetWindowSize(state.window, width, height);
        state.screenWidth = width;
        state.screenHeight = height;
    }
    plat::ResizeCanvas(width, height);
}

void SetWindowPosition(int x, int y) {
    if (!state.ready || state.fullscreen) return;
    SDL_SetWindowPosition(state.window, x, y);
}

void ToggleFullscreen(void) {
    if (!state.ready) return;
    if ((state.flags & FLAG_VSYNC_HINT) != 0) state.vsync = true;
    if (!state.fullscreen) {
        SDL_GetWindowPosition(state.window, &state.windowedX, &state.windowedY);
        SDL_DisplayMode mode{0, state.screenWidth, state.screenHeight, 0, nullptr};
        SDL_SetWindowDisplayMode(state.window, &mode);
        SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN);
        state.fullscreen = true;
        state.flags |= FLAG_FULLSCREEN_MODE;
    } else {
        state.fullscreen = false;
        state.flags &= ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
        SDL_SetWindowFullscreen(state.window, 0);
        SDL_SetWindowSize(state.window, state.screenWidth, state.screenHeight);
        SDL_SetWindowPosition(state.window, state.windowedX, state.windowedY);
    }
    plat::ResizeCanvas(state.screenWidth, state.screenHeight);
}

bool IsWindowFullscreen(void) { return state.fullscreen; }
int GetMonitorWidth(int monitor) { return plat::MonitorSize(monitor, true); }
int GetMonitorHeight(int monitor) { return plat::MonitorSize(monitor, false); }
int GetScreenWidth(void) { return state.screenWidth; }
int GetScreenHeight(void) { return state.screenHeight; }

void BeginDrawing(void) {
    const double now = plat::Now();
    frameClock.update = now - frameClock.previous;
    frameClock.previous = now;
}

void EndDrawing(void) {
    plat::UpdateGifRecording();
    plat::PresentCanvas(state.window);
    double now = plat::Now();
    frameClock.frame = frameClock.update + (now - frameClock.previous);
    frameClock.previous = now;
    if (frameClock.fixed > 0.0f) {
        frameClock.frame = frameClock.fixed;
    } else if (frameClock.frame < plat::FrameTarget()) {
        plat::WaitSeconds(plat::FrameTarget() - frameClock.frame);
        now = plat::Now();
        frameClock.frame += now - frameClock.previous;
        frameClock.previous = now;
    }
    plat::RunFrameHook();
    plat::PollInput(frameClock.frame);
}

void ClearBackground(Color color) { plat::ClearCanvas(color); }

int GetRandomValue(int min, int max) {
    if (min > max) std::swap(min, max);
    const long long span = static_cast<long long>(max) - min;
    if (span > RAND_MAX) {
        TraceLog(LOG_WARNING, "Invalid GetRandomValue() arguments, range should not be higher than %i", RAND_MAX);
    }
    return static_cast<int>(min + std::rand() % (span + 1));
}

}  // extern "C"

void SetMaxFrameTime(float seconds) { frameClock.longest = seconds > 0.0f ? seconds : 0.0f; }

// A frame the cap asks for is never cut: a cap below the bound's frame rate
// still plays at full speed.
float GetMaxFrameTime() {
    if (frameClock.longest <= 0.0f) return 0.0f;
    return std::max(frameClock.longest, static_cast<float>(frameClock.target));
}

void SetSimulationStep(float seconds) {
    frameClock.step = seconds > 0.0f ? seconds : 0.0f;
}
