// Test control: drives the real event path with synthetic SDL events and
// SDL's virtual joysticks.
#include "testing.h"

#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "core.h"
#include "keymap.h"
#include "render.h"

namespace testing_control {
namespace {

constexpr int GAMEPAD_COUNT = 4;

// SDL's button for each raylib button (-1: none; 10 and 12 are triggers).
constexpr int SDL_BUTTON[] = {
    -1,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    -1,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    -1,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

struct VirtualPad {
    int deviceIndex = -1;
    SDL_Joystick *handle = nullptr;  // our own handle, for setting inputs
};

std::set<int> keysDown;
VirtualPad pads[GAMEPAD_COUNT];
FrameHook frameHook;
long frameNumber = 0;

bool PadConnected(int gamepad) { return gamepad >= 0 && gamepad < GAMEPAD_COUNT && pads[gamepad].handle != nullptr; }

bool IsTrigger(int axis) { return axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER; }

// Raw values are rounded towards rest, so a value on the dead zone's edge
// never reads as beyond it.
Sint16 RawStick(float value) {
    return static_cast<Sint16>(std::trunc(std::fmax(-1.0f, std::fmin(1.0f, value)) * 32767.0f));
}

// SDL stretches a virtual trigger axis (-32768..32767) onto 0..32767, which
// the layer reports as -1..1.
Sint16 RawTrigger(float value) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(value)));
    return static_cast<Sint16>(std::floor(clamped * 32767.5 - 0.5));
}

// SDL's clock `moment` seconds after the last poll, as events are stamped.
Uint32 StampOf(float moment) {
    return plat::LastPollTicks() + static_cast<Uint32>(std::lround(std::fmax(0.0f, moment) * 1000.0f));
}

constexpr int MOST_QUEUED_BUTTON_EVENTS = 64;

int QueuedButtonEvents() {
    return SDL_PeepEvents(nullptr, MOST_QUEUED_BUTTON_EVENTS, SDL_PEEKEVENT, SDL_JOYBUTTONDOWN,
                          SDL_CONTROLLERBUTTONUP);
}

// The button events queued after the first `earlier`, stamped anew: SDL
// stamps them with the present as it queues them. The earlier ones keep
// their own moments, so a press and a release set apart between two polls
// come that far apart.
void RestampButtonEvents(int earlier, Uint32 timestamp) {
    SDL_Event events[MOST_QUEUED_BUTTON_EVENTS];
    const int count = SDL_PeepEvents(events, MOST_QUEUED_BUTTON_EVENTS, SDL_GETEVENT, SDL_JOYBUTTONDOWN,
                                     SDL_CONTROLLERBUTTONUP);
    for (int index = earlier; index < count; ++index) events[index].common.timestamp = timestamp;
    if (count > 0) SDL_PeepEvents(events, count, SDL_ADDEVENT, 0, 0);
}

}  // namespace

void SetFixedFrameTime(float seconds) { plat::OverrideFrameTime(seconds); }

void SetKey(int key, bool down, float moment) {
    const SDL_Scancode scancode = plat::ScancodeFromKeyCode(key);
    if (scancode == SDL_SCANCODE_UNKNOWN || SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    const bool wasDown = keysDown.count(key) != 0;
    if (!down && !wasDown) return;
    SDL_Event event;
    SDL_zero(event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = StampOf(moment);
    event.key.windowID = plat::Window() != nullptr ? SDL_GetWindowID(plat::Window()) : 0;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = (down && wasDown) ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    // Added as it is: pushing it would stamp it with the present.
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    if (down) {
        keysDown.insert(key);
    } else {
        keysDown.erase(key);
    }
}

void ConnectGamepad(int gamepad) {
    if (gamepad < 0 || gamepad >= GAMEPAD_COUNT || PadConnected(gamepad) || SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
        return;
    }
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "KALVORA test gamepad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex < 0) return;
    pads[gamepad].deviceIndex = deviceIndex;
    pads[gamepad].handle = SDL_JoystickOpen(deviceIndex);
    plat::ReserveGamepadSlot(SDL_JoystickGetDeviceInstanceID(deviceIndex), gamepad);
    SetGamepadAxis(gamepad, GAMEPAD_AXIS_LEFT_TRIGGER, -1.0f);
    SetGamepadAxis(gamepad, GAMEPAD_AXIS_RIGHT_TRIGGER, -1.0f);
}

void DisconnectGamepad(int gamepad) {
    if (!PadConnected(gamepad)) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(pads[gamepad].handle);
    SDL_JoystickClose(pads[gamepad].handle);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) SDL_JoystickDetachVirtual(index);
    }
    pads[gamepad] = VirtualPad{};
}

void SetGamepadButton(int gamepad, int button, bool down, float moment) {
    if (!PadConnected(gamepad)) return;
    if (button == GAMEPAD_BUTTON_LEFT_TRIGGER_2 || button == GAMEPAD_BUTTON_RIGHT_TRIGGER_2) {
        // These two are the triggers, pulled fully or released.
        const bool left = button == GAMEPAD_BUTTON_LEFT_TRIGGER_2;
        SetGamepadAxis(gamepad, left ? GAMEPAD_AXIS_LEFT_TRIGGER : GAMEPAD_AXIS_RIGHT_TRIGGER, down ? 1.0f : -1.0f);
        return;
    }
    const int buttonCount = static_cast<int>(sizeof(SDL_BUTTON) / sizeof(SDL_BUTTON[0]));
    if (button < 0 || button >= buttonCount || SDL_BUTTON[button] < 0) return;
    const int earlier = QueuedButtonEvents();
    SDL_JoystickSetVirtualButton(pads[gamepad].handle, SDL_BUTTON[button], down ? 1 : 0);
    // SDL reads a virtual button only when it updates its joysticks: do it now
    // so the change is queued as a real device's would be, and a press and
    // release set between two frames arrives as both events.
    SDL_JoystickUpdate();
    RestampButtonEvents(earlier, StampOf(moment));
}

void SetGamepadAxis(int gamepad, int axis, float value) {
    if (!PadConnected(gamepad) || axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    SDL_JoystickSetVirtualAxis(pads[gamepad].handle, axis, IsTrigger(axis) ? RawTrigger(value) : RawStick(value));
}

void RequestClose() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || plat::Window() == nullptr) return;
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = SDL_GetWindowID(plat::Window());
    SDL_PushEvent(&event);
}

void SetMonitorSize(int width, int height) { plat::OverrideMonitorSize(width, height); }

Image GetLastFrame() {
    unsigned char *rgba = plat::ReadCanvasRGBA();
    if (rgba == nullptr) return Image{};
    return Image{rgba, plat::CanvasWidth(), plat::CanvasHeight(), 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

void UsePrescaledSprites(bool on) { plat::UsePrescaledPictures(on); }

void DrawFrames(bool on) {
    plat::DrawFrames(on);
}

Vector2 GetWindowPosition() {
    int x = 0;
    int y = 0;
    if (plat::Window() != nullptr) SDL_GetWindowPosition(plat::Window(), &x, &y);
    return Vector2{static_cast<float>(x), static_cast<float>(y)};
}

void SetFrameHook(FrameHook hook) { frameHook = std::move(hook); }

void ShutdownWindow() {
    frameHook = nullptr;
    RecordDraws(false);
    for (int gamepad = 0; gamepad < GAMEPAD_COUNT; ++gamepad) DisconnectGamepad(gamepad);
    keysDown.clear();
    plat::CloseWindowAndReset();
}

}  // namespace testing_control

namespace plat {

void RunFrameHook() {
    const long frame = testing_control::frameNumber++;
    // A copy, so a hook may replace or remove itself while it runs.
    const testing_control::FrameHook hook = testing_control::frameHook;
    if (hook) hook(frame);
    ClearDrawLog();
}

// The count restarts with every window; a hook set before InitWindow stays.
void ResetFrameHook() { testing_control::frameNumber = 0; }

}  // namespace plat
