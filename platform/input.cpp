// Keyboard and gamepads. Every query reads the state of the last poll, which
// runs at the end of EndDrawing and nowhere else. A key or button that went
// down and up again between two polls still reads as pressed and down for the
// one frame after the poll that saw it, and up in the frame after that: on a
// slow frame a quick tap must not vanish. Each change also keeps the moment
// it came at, for a loop that reads the frame's time moment by moment.
#include <algorithm>
#include <cstring>
#include <map>

#include "core.h"
#include "input_moment.h"
#include "input_timeline.h"
#include "keymap.h"

namespace plat {
namespace {

constexpr int KEY_COUNT = 512;
constexpr int KEY_QUEUE_CAPACITY = 16;
constexpr int GAMEPAD_COUNT = 4;
constexpr int BUTTON_COUNT = 32;
constexpr int AXIS_COUNT = 8;
constexpr float AXIS_DEAD_ZONE = 0.1f;

struct Keyboard {
    bool current[KEY_COUNT];
    bool previous[KEY_COUNT];
    bool releaseAtNextPoll[KEY_COUNT];  // tapped: down and up within the last poll
    int queue[KEY_QUEUE_CAPACITY];
    int queued;
    int taken;
    InputTimeline timeline{KEY_COUNT};
};

struct Gamepad {
    SDL_Joystick *joystick;            // any device in the slot
    SDL_GameController *controller;    // null when SDL has no mapping for it
    bool current[BUTTON_COUNT];
    bool previous[BUTTON_COUNT];
    bool wentDown[BUTTON_COUNT];           // since the last poll, even if up again
    bool releaseAtNextPoll[BUTTON_COUNT];  // tapped
    float axes[AXIS_COUNT];
    InputTimeline timeline{BUTTON_COUNT};
};

// The time the poll under way covers, from the one before it.
struct PollSpan {
    Uint32 lastTicks = 0;  // SDL's clock at the last poll, as events are stamped
    double seconds = 0;    // the frame's time, measured or fixed by a test
};

// raylib's button for each SDL controller button, in the order raylib walks
// them when it looks for the last button held.
struct ButtonPair {
    SDL_GameControllerButton sdl;
    int button;
};
constexpr ButtonPair BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
    {SDL_CONTROLLER_BUTTON_B, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
    {SDL_CONTROLLER_BUTTON_X, GAMEPAD_BUTTON_RIGHT_FACE_LEFT},
    {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_BUTTON_RIGHT_FACE_UP},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_BUTTON_LEFT_TRIGGER_1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GAMEPAD_BUTTON_RIGHT_TRIGGER_1},
    {SDL_CONTROLLER_BUTTON_BACK, GAMEPAD_BUTTON_MIDDLE_LEFT},
    {SDL_CONTROLLER_BUTTON_START, GAMEPAD_BUTTON_MIDDLE_RIGHT},
    {SDL_CONTROLLER_BUTTON_GUIDE, GAMEPAD_BUTTON_MIDDLE},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GAMEPAD_BUTTON_LEFT_THUMB},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GAMEPAD_BUTTON_RIGHT_THUMB},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_BUTTON_LEFT_FACE_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GAMEPAD_BUTTON_LEFT_FACE_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GAMEPAD_BUTTON_LEFT_FACE_LEFT},
};

Keyboard keyboard;
Gamepad gamepads[GAMEPAD_COUNT];
int lastGamepadButton = 0;
std::map<SDL_JoystickID, int> reservedSlots;
PollSpan pollSpan;
// The queries answer as of a moment of the last frame, not for the frame.
bool readingMoments = false;

bool KeyInRange(int key) { return key >= 0 && key < KEY_COUNT; }
bool GamepadIn(int gamepad) { return gamepad >= 0 && gamepad < GAMEPAD_COUNT && gamepads[gamepad].joystick != nullptr; }

// Where an event stamped `timestamp` falls in the time the poll covers.
float ShareOf(Uint32 timestamp) {
    const double since = static_cast<Sint32>(timestamp - pollSpan.lastTicks);
    const double span = std::max(pollSpan.seconds * 1000.0, 1.0);
    return static_cast<float>(std::clamp(since / span, 0.0, 1.0));
}

// Modifiers as raylib sees them when it tells a screenshot from a recording.
bool OnlyControlHeld(Uint16 lockModifiers) {
    const bool *down = keyboard.current;
    const bool control = down[KEY_LEFT_CONTROL] || down[KEY_RIGHT_CONTROL];
    const bool others = down[KEY_LEFT_SHIFT] || down[KEY_RIGHT_SHIFT] || down[KEY_LEFT_ALT] ||
                        down[KEY_RIGHT_ALT] || down[KEY_LEFT_SUPER] || down[KEY_RIGHT_SUPER];
    return control && !others && (lockModifiers & (KMOD_CAPS | KMOD_NUM)) == 0;
}

void OnKeyDown(const SDL_KeyboardEvent &event) {
    const int key = KeyCodeFromScancode(event.keysym.scancode);
    if (key == 0 || event.repeat != 0) return;
    if (key == KEY_F12) {
        if (OnlyControlHeld(event.keysym.mod)) {
            ToggleGifRecording();
        } else {
            TakeScreenshot();
        }
    }
    if (key == ExitKey()) RequestWindowClose();
    keyboard.current[key] = true;
    keyboard.releaseAtNextPoll[key] = false;
    keyboard.timeline.Add(key, true, ShareOf(event.timestamp));
    if (keyboard.queued < KEY_QUEUE_CAPACITY) keyboard.queue[keyboard.queued++] = key;
}

// A key that went down within this poll stays down until the next one.
void OnKeyUp(const SDL_KeyboardEvent &event) {
    const int key = KeyCodeFromScancode(event.keysym.scancode);
    if (key == 0) return;
    keyboard.timeline.Add(key, false, ShareOf(event.timestamp));
    if (keyboard.current[key] && !keyboard.previous[key]) {
        keyboard.releaseAtNextPoll[key] = true;
    } else {
        keyboard.current[key] = false;
    }
}

// Runs before the poll's edges are taken, so a tap followed by a press in
// the next poll reads as two presses.
void ReleaseTapped(bool* current, bool* releaseAtNextPoll, int count) {
    for (int index = 0; index < count; ++index) {
        if (releaseAtNextPoll[index]) current[index] = false;
        releaseAtNextPoll[index] = false;
    }
}

int FreeSlotFor(SDL_JoystickID instance) {
    auto reserved = reservedSlots.find(instance);
    if (reserved != reservedSlots.end() && gamepads[reserved->second].joystick == nullptr) return reserved->second;
    for (int slot = 0; slot < GAMEPAD_COUNT; ++slot) {
        if (gamepads[slot].joystick == nullptr) return slot;
    }
    return -1;
}

void OnDeviceAdded(int deviceIndex) {
    const int slot = FreeSlotFor(SDL_JoystickGetDeviceInstanceID(deviceIndex));
    if (slot < 0) return;
    Gamepad &pad = gamepads[slot];
    pad = Gamepad{};
    if (SDL_IsGameController(deviceIndex)) {
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
    } else {
        pad.joystick = SDL_JoystickOpen(deviceIndex);
    }
    if (pad.joystick == nullptr) return;
    TraceLog(LOG_INFO, "INPUT: Gamepad %i connected: %s", slot, SDL_JoystickName(pad.joystick));
}

void ClosePad(Gamepad &pad) {
    if (pad.controller != nullptr) {
        SDL_GameControllerClose(pad.controller);
    } else if (pad.joystick != nullptr) {
        SDL_JoystickClose(pad.joystick);
    }
    pad = Gamepad{};
}

int SlotOf(SDL_JoystickID instance) {
    for (int slot = 0; slot < GAMEPAD_COUNT; ++slot) {
        if (gamepads[slot].joystick != nullptr && SDL_JoystickInstanceID(gamepads[slot].joystick) == instance) {
            return slot;
        }
    }
    return -1;
}

void OnDeviceRemoved(SDL_JoystickID instance) {
    const int slot = SlotOf(instance);
    if (slot >= 0) {
        ClosePad(gamepads[slot]);
        TraceLog(LOG_INFO, "INPUT: Gamepad %i disconnected", slot);
    }
    reservedSlots.erase(instance);
}

void OnWindowEvent(const SDL_WindowEvent &event) {
    if (event.event == SDL_WINDOWEVENT_CLOSE) RequestWindowClose();
    // Losing the focus releases every held key.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        std::memset(keyboard.current, 0, sizeof(keyboard.current));
        std::memset(keyboard.releaseAtNextPoll, 0, sizeof(keyboard.releaseAtNextPoll));
        for (int key = 0; key < KEY_COUNT; ++key) {
            if (keyboard.timeline.Latest(key)) keyboard.timeline.Add(key, false, ShareOf(event.timestamp));
        }
    }
}

// Polling the controller later would miss a button that is already up again,
// and would not know when it changed.
void OnButton(const SDL_ControllerButtonEvent& event, bool down) {
    const int slot = SlotOf(event.which);
    if (slot < 0) return;
    for (const ButtonPair& pair : BUTTONS) {
        if (pair.sdl != event.button) continue;
        if (down) gamepads[slot].wentDown[pair.button] = true;
        gamepads[slot].timeline.Add(pair.button, down, ShareOf(event.timestamp));
    }
}

void HandleEvent(const SDL_Event &event) {
    switch (event.type) {
        case SDL_KEYDOWN: OnKeyDown(event.key); break;
        case SDL_KEYUP: OnKeyUp(event.key); break;
        case SDL_CONTROLLERBUTTONDOWN:
            OnButton(event.cbutton, true);
            break;
        case SDL_CONTROLLERBUTTONUP:
            OnButton(event.cbutton, false);
            break;
        case SDL_JOYDEVICEADDED: OnDeviceAdded(event.jdevice.which); break;
        case SDL_JOYDEVICEREMOVED: OnDeviceRemoved(event.jdevice.which); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_QUIT: RequestWindowClose(); break;
        default: break;
    }
}

float StickValue(Sint16 raw) {
    const float value = static_cast<float>(raw) / 32767.0f;
    return value < -1.0f ? -1.0f : value;
}

// SDL reports triggers as 0..32767; raylib as -1 (released) .. 1.
float TriggerValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f * 2.0f - 1.0f; }

// What the poll read and no event told (the triggers, read from their axes,
// or a button held as the pad was connected) changes at the poll's moment.
void MatchTimelineToPoll(Gamepad& pad) {
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        const bool held = pad.current[button] && !pad.releaseAtNextPoll[button];
        if (pad.timeline.Latest(button) != held) pad.timeline.Add(button, held, 1.0f);
    }
}

void ReadGamepad(Gamepad &pad) {
    ReleaseTapped(pad.current, pad.releaseAtNextPoll, BUTTON_COUNT);
    std::memcpy(pad.previous, pad.current, sizeof(pad.current));
    if (pad.controller == nullptr) return;  // no mapping: buttons up, axes 0
    for (const ButtonPair &pair : BUTTONS) {
        const bool held = SDL_GameControllerGetButton(pad.controller, pair.sdl) != 0;
        pad.current[pair.button] = held || pad.wentDown[pair.button];
        pad.releaseAtNextPoll[pair.button] = !held && pad.wentDown[pair.button];
        if (pad.current[pair.button]) lastGamepadButton = pair.button;
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        const Sint16 raw = SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(axis));
        const bool trigger = axis == GAMEPAD_AXIS_LEFT_TRIGGER || axis == GAMEPAD_AXIS_RIGHT_TRIGGER;
        pad.axes[axis] = trigger ? TriggerValue(raw) : StickValue(raw);
    }
    pad.current[GAMEPAD_BUTTON_LEFT_TRIGGER_2] = pad.axes[GAMEPAD_AXIS_LEFT_TRIGGER] > AXIS_DEAD_ZONE;
    pad.current[GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = pad.axes[GAMEPAD_AXIS_RIGHT_TRIGGER] > AXIS_DEAD_ZONE;
    std::memset(pad.wentDown, 0, sizeof(pad.wentDown));
    MatchTimelineToPoll(pad);
}

}  // namespace

void ResetInput() {
    keyboard = Keyboard{};
    lastGamepadButton = 0;
    readingMoments = false;
    pollSpan = PollSpan{SDL_GetTicks(), 0};
}

void PollInput(double frameSeconds) {
    const Uint32 ticks = SDL_GetTicks();
    pollSpan.seconds = frameSeconds;
    keyboard.queued = 0;
    keyboard.taken = 0;
    lastGamepadButton = 0;
    ReleaseTapped(keyboard.current, keyboard.releaseAtNextPoll, KEY_COUNT);
    std::memcpy(keyboard.previous, keyboard.current, sizeof(keyboard.current));
    keyboard.timeline.BeginPoll();
    for (Gamepad& pad : gamepads) pad.timeline.BeginPoll();
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) HandleEvent(event);
        for (int slot = 0; slot < GAMEPAD_COUNT; ++slot) {
            if (gamepads[slot].joystick != nullptr) ReadGamepad(gamepads[slot]);
        }
    }
    pollSpan.lastTicks = ticks;
}

Uint32 LastPollTicks() {
    return pollSpan.lastTicks;
}

void CloseGamepads() {
    for (Gamepad &pad : gamepads) ClosePad(pad);
    reservedSlots.clear();
    lastGamepadButton = 0;
}

void ReserveGamepadSlot(SDL_JoystickID instance, int slot) { reservedSlots[instance] = slot; }

}  // namespace plat

using plat::gamepads;
using plat::keyboard;
using plat::readingMoments;

void ReadInputAt(float share) {
    readingMoments = true;
    keyboard.timeline.ReadAt(share);
    for (plat::Gamepad& pad : gamepads) pad.timeline.ReadAt(share);
}

void ReadInputPerFrame() {
    readingMoments = false;
}

void ForgetUnreadPresses() {
    keyboard.timeline.ForgetUnreadPresses();
    for (plat::Gamepad& pad : gamepads) pad.timeline.ForgetUnreadPresses();
}

extern "C" {

bool IsKeyPressed(int key) {
    if (!plat::KeyInRange(key)) return false;
    if (readingMoments) return keyboard.timeline.Pressed(key);
    return keyboard.current[key] && !keyboard.previous[key];
}

bool IsKeyDown(int key) {
    if (!plat::KeyInRange(key)) return false;
    return readingMoments ? keyboard.timeline.Down(key) : keyboard.current[key];
}

int GetKeyPressed(void) {
    if (keyboard.taken >= keyboard.queued) return 0;
    return keyboard.queue[keyboard.taken++];
}

bool IsGamepadAvailable(int gamepad) { return plat::GamepadIn(gamepad); }

bool IsGamepadButtonPressed(int gamepad, int button) {
    if (!plat::GamepadIn(gamepad) || button < 0 || button >= plat::BUTTON_COUNT) return false;
    const plat::Gamepad& pad = gamepads[gamepad];
    if (readingMoments) return pad.timeline.Pressed(button);
    return pad.current[button] && !pad.previous[button];
}

bool IsGamepadButtonDown(int gamepad, int button) {
    if (!plat::GamepadIn(gamepad) || button < 0 || button >= plat::BUTTON_COUNT) return false;
    const plat::Gamepad& pad = gamepads[gamepad];
    return readingMoments ? pad.timeline.Down(button) : pad.current[button];
}

int GetGamepadButtonPressed(void) { return plat::lastGamepadButton; }

float GetGamepadAxisMovement(int gamepad, int axis) {
    if (!plat::GamepadIn(gamepad) || axis < 0 || axis >= plat::AXIS_COUNT) return 0.0f;
    const float value = gamepads[gamepad].axes[axis];
    return (value > plat::AXIS_DEAD_ZONE || value < -plat::AXIS_DEAD_ZONE) ? value : 0.0f;
}

}  // extern "C"
