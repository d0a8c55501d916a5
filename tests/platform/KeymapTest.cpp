// Physical keys: the scancode table, and every raylib code through the real
// event path.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/keymap.h"

namespace {

using platform_test::RunFrame;

// Checks the mapping between SDL scancodes and raylib key codes in both directions. A table pairs
// scancodes with the codes plat::KeyCodeFromScancode must return, mobile-only codes must find no
// scancode through ScancodeFromKeyCode, and a window test pushes every named desktop key as an
// event and reads it back through IsKeyDown and GetKeyPressed. The window test depends on the
// forward table being invertible for each of those codes, so a change to either direction of the
// keymap fails here.
TEST(KeymapTest, ScancodesGiveRaylibCodes) {
    const struct {
        SDL_Scancode scancode;
        int key;
    } cases[] = {
        {SDL_SCANCODE_A, KEY_A},           {SDL_SCANCODE_Z, KEY_Z},
        {SDL_SCANCODE_1, KEY_ONE},         {SDL_SCANCODE_0, KEY_ZERO},
        {SDL_SCANCODE_SPACE, KEY_SPACE},   {SDL_SCANCODE_APOSTROPHE, KEY_APOSTROPHE},
        {SDL_SCANCODE_COMMA, KEY_COMMA},   {SDL_SCANCODE_MINUS, KEY_MINUS},
        {SDL_SCANCODE_PERIOD, KEY_PERIOD}, {SDL_SCANCODE_SLASH, KEY_SLASH},
        {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON}, {SDL_SCANCODE_EQUALS, KEY_EQUAL},
        {SDL_SCANCODE_LEFTBRACKET, KEY_LEFT_BRACKET}, {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
        {SDL_SCANCODE_NONUSHASH, KEY_BACKSLASH}, {SDL_SCANCODE_RIGHTBRACKET, KEY_RIGHT_BRACKET},
        {SDL_SCANCODE_GRAVE, KEY_GRAVE},   {SDL_SCANCODE_NONUSBACKSLASH, 161},
        {SDL_SCANCODE_ESCAPE, KEY_ESCAPE}, {SDL_SCANCODE_RETURN, KEY_ENTER},
        {SDL_SCANCODE_TAB, KEY_TAB},       {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},
        {SDL_SCANCODE_INSERT, KEY_INSERT}, {SDL_SCANCODE_DELETE, KEY_DELETE},
        {SDL_SCANCODE_RIGHT, KEY_RIGHT},   {SDL_SCANCODE_LEFT, KEY_LEFT},
        {SDL_SCANCODE_DOWN, KEY_DOWN},     {SDL_SCANCODE_UP, KEY_UP},
        {SDL_SCANCODE_PAGEUP, KEY_PAGE_UP}, {SDL_SCANCODE_PAGEDOWN, KEY_PAGE_DOWN},
        {SDL_SCANCODE_HOME, KEY_HOME},     {SDL_SCANCODE_END, KEY_END},
        {SDL_SCANCODE_CAPSLOCK, KEY_CAPS_LOCK}, {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL_LOCK},
        {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUM_LOCK}, {SDL_SCANCODE_PRINTSCREEN, KEY_PRINT_SCREEN},
        {SDL_SCANCODE_PAUSE, KEY_PAUSE},   {SDL_SCANCODE_F1, KEY_F1},
        {SDL_SCANCODE_F12, KEY_F12},       {SDL_SCANCODE_F13, 302},
        {SDL_SCANCODE_F24, 313},           {SDL_SCANCODE_KP_0, KEY_KP_0},
        {SDL_SCANCODE_KP_1, KEY_KP_1},     {SDL_SCANCODE_KP_9, KEY_KP_9},
        {SDL_SCANCODE_KP_PERIOD, KEY_KP_DECIMAL}, {SDL_SCANCODE_KP_DIVIDE, KEY_KP_DIVIDE},
        {SDL_SCANCODE_KP_MULTIPLY, KEY_KP_MULTIPLY}, {SDL_SCANCODE_KP_MINUS, KEY_KP_SUBTRACT},
        {SDL_SCANCODE_KP_PLUS, KEY_KP_ADD}, {SDL_SCANCODE_KP_ENTER, KEY_KP_ENTER},
        {SDL_SCANCODE_KP_EQUALS, KEY_KP_EQUAL}, {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT},
        {SDL_SCANCODE_LCTRL, KEY_LEFT_CONTROL}, {SDL_SCANCODE_LALT, KEY_LEFT_ALT},
        {SDL_SCANCODE_LGUI, KEY_LEFT_SUPER}, {SDL_SCANCODE_RSHIFT, KEY_RIGHT_SHIFT},
        {SDL_SCANCODE_RCTRL, KEY_RIGHT_CONTROL}, {SDL_SCANCODE_RALT, KEY_RIGHT_ALT},
        {SDL_SCANCODE_RGUI, KEY_RIGHT_SUPER}, {SDL_SCANCODE_APPLICATION, KEY_KB_MENU},
        {SDL_SCANCODE_MUTE, 0},            {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto &c : cases) {
        // NONUSHASH and BACKSLASH both give KEY_BACKSLASH, so the reverse lookup can return only
        // one of them, and MUTE and UNKNOWN give 0. The scancode's name is streamed so a failure
        // names its row.
        EXPECT_EQ(plat::KeyCodeFromScancode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeymapTest, MobileOnlyCodesHaveNoKey) {
    for (int key : {KEY_NULL, KEY_BACK, KEY_VOLUME_UP, KEY_VOLUME_DOWN}) {
        // KEY_NULL is 0 and the other three are small codes below space (32), none of them a
        // desktop key, so each must come back as SDL_SCANCODE_UNKNOWN.
        EXPECT_EQ(plat::ScancodeFromKeyCode(key), SDL_SCANCODE_UNKNOWN) << key;
    }
}

// Each test gets a fresh 80 by 60 headless window from WindowTest, closed in TearDown, so key
// state never carries from one test to the next.
class KeymapWindowTest : public platform_test::WindowTest {};

// Every desktop code the header names reaches IsKeyDown through a pushed
// SDL key event, so the table holds in both directions.
TEST_F(KeymapWindowTest, EveryNamedDesktopKeyRoundTrips) {
    // Escape is among the keys pushed below, so the exit key is cleared to keep its press from
    // asking the window to close.
    SetExitKey(KEY_NULL);
    std::vector<int> keys = {KEY_SPACE, KEY_APOSTROPHE, KEY_COMMA, KEY_MINUS, KEY_PERIOD, KEY_SLASH,
                             KEY_SEMICOLON, KEY_EQUAL, KEY_LEFT_BRACKET, KEY_BACKSLASH, KEY_RIGHT_BRACKET,
                             KEY_GRAVE, KEY_KB_MENU};
    // Each loop depends on its run of codes being consecutive, as LayoutTest checks, so a gap in
    // the header would put a number that is no key into the list.
    for (int key = KEY_ZERO; key <= KEY_NINE; ++key) keys.push_back(key);
    for (int key = KEY_A; key <= KEY_Z; ++key) keys.push_back(key);
    for (int key = KEY_ESCAPE; key <= KEY_END; ++key) keys.push_back(key);
    for (int key = KEY_CAPS_LOCK; key <= KEY_PAUSE; ++key) keys.push_back(key);
    for (int key = KEY_F1; key <= KEY_F11; ++key) keys.push_back(key);  // F12 saves screenshots
    for (int key = KEY_KP_0; key <= KEY_KP_EQUAL; ++key) keys.push_back(key);
    for (int key = KEY_LEFT_SHIFT; key <= KEY_RIGHT_SUPER; ++key) keys.push_back(key);
    // The 13 named keys plus 10 digits, 26 letters, 14 from escape to end, 5 from caps lock to
    // pause, 11 function keys, 17 keypad keys and 8 modifiers make 104, so a changed range changes
    // this count.
    EXPECT_EQ(keys.size(), 104u);
    for (int key : keys) {
        // Press and release each get their own frame, so every key starts up and each press is a
        // fresh transition that GetKeyPressed can report.
        testing_control::SetKey(key, true);
        RunFrame();
        EXPECT_TRUE(IsKeyDown(key)) << key;
        // The key read back must be the very code pushed, which shows the event's scancode maps
        // back to that code and to no other.
        EXPECT_EQ(GetKeyPressed(), key);
        testing_control::SetKey(key, false);
        RunFrame();
        EXPECT_FALSE(IsKeyDown(key)) << key;
    }
}

}  // namespace
