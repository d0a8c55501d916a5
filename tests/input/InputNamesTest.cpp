// Name tables, the bindable keys, the texts of the enumerations and the
// icon lookup of a binding.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "input/Controllers.h"
#include "storage/settings.h"
#include "tests/storage/StorageTestSupport.h"

namespace {

// A texture counts as empty only when all five fields are zero, as in a default Texture; the icon
// tests read that as no icon, or as a picture that failed to load.
bool is_empty(const Texture& texture) {
    return texture.id == 0 && texture.width == 0 && texture.height == 0 && texture.mipmaps == 0 &&
           texture.format == 0;
}

// Texture is a plain raylib struct with no operator==, so the two are compared field by field.
bool same_texture(const Texture& a, const Texture& b) {
    return a.id == b.id && a.width == b.width && a.height == b.height && a.mipmaps == b.mipmaps &&
           a.format == b.format;
}

// Only entries whose value is true are counted, so a key listed with false adds nothing to the 76.
TEST(InputNames, BindableKeys) {
    int bindable = 0;
    for (const auto& entry : validKeys) {
        bindable += entry.second ? 1 : 0;
    }
    EXPECT_EQ(bindable, 76);
    // Neighbouring keys are paired so that a slip in one row shows: KEY_ENTER is bindable but
    // KEY_KP_ENTER is not, KEY_RIGHT_ALT is but KEY_RIGHT_CONTROL is not, and KEY_KP_EQUAL is
    // while KEY_EQUAL is not; code 1000, outside the table, must read false.
    const std::vector<std::pair<int, bool>> cases = {
        {KEY_ENTER, true},       {KEY_SPACE, true},      {KEY_APOSTROPHE, true}, {KEY_KP_EQUAL, true},
        {KEY_RIGHT_ALT, true},   {KEY_F1, false},        {KEY_RIGHT_CONTROL, false}, {KEY_KP_ENTER, false},
        {KEY_EQUAL, false},      {KEY_ESCAPE, false},    {KEY_NULL, false},      {KEY_LEFT_SUPER, false},
        {KEY_KP_ADD, true},      {KEY_GRAVE, true},      {1000, false},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(validKeys[code], expected) << code;
    }
}

TEST(InputNames, KeyAndGamepadNames) {
    EXPECT_EQ(code2key.size(), 103u);
    EXPECT_EQ(code2joy.size(), 24u);
    // Codes are given as numbers and the names need not match the raylib constants: 348 reads
    // "KB_MENU" and 0 reads "NULL".
    const std::vector<std::pair<int, std::string>> keys = {
        {0, "NULL"}, {39, "APOSTROPHE"}, {48, "ZERO"}, {82, "R"}, {32, "SPACE"}, {335, "KP_ENTER"},
        {348, "KB_MENU"}, {336, "KP_EQUAL"}, {345, "RIGHT_CONTROL"},
    };
    for (const auto& [code, name] : keys) {
        EXPECT_EQ(code2key[code], name) << code;
    }
    // These keys have constants but no names; count is used so that the check itself adds no entry
    // to the table.
    for (const int unnamed : {KEY_EQUAL, KEY_INSERT, KEY_DELETE, KEY_BACK, KEY_VOLUME_UP, KEY_VOLUME_DOWN}) {
        EXPECT_EQ(code2key.count(unnamed), 0u) << unnamed;
    }
    EXPECT_EQ(code2joy[14], "MIDDLE");
    EXPECT_EQ(code2joy[23], "AXIS_RIGHT_TRIGGER");
}

// A keyboard reads keyboardBinds and a gamepad reads gamepadBinds; a control with no binding gives
// "UNKNOWN", while one bound to an unnamed code gives an empty name.
TEST(InputNames, ActionBindNames) {
    // A lookup of an unnamed code adds an empty name; the tables go back afterwards.
    const auto keyNames = code2key;
    // The copies are taken before any lookup, so assigning them back removes the empty KEY_EQUAL
    // entry; without that, a later test such as the 103-name count would see one more entry.
    const auto joyNames = code2joy;
    Controller keyboard;
    keyboard.type = Controller::KEYBOARD;
    keyboard.keyboardBinds = {{Controller::JUMP, KEY_SPACE}, {Controller::ATTACK, KEY_EQUAL}};
    Controller pad;
    pad.type = Controller::CONTROLLER_1;
    pad.gamepadBinds = {{Controller::JUMP, 22}};

    EXPECT_EQ(keyboard.getActionBind(Controller::JUMP), "SPACE");
    EXPECT_EQ(keyboard.getActionBind(Controller::ATTACK), "");
    EXPECT_EQ(pad.getActionBind(Controller::JUMP), "AXIS_LEFT_TRIGGER");
    EXPECT_EQ(pad.getActionBind(Controller::CROUCH), "UNKNOWN");
    EXPECT_EQ(code2key.count(KEY_EQUAL), 1u);
    code2key = keyNames;
    code2joy = joyNames;
}

// Values cast from numbers outside each enumeration, Type 5 and Control -2, must fall back to
// "?!".
TEST(InputNames, EnumerationTexts) {
    const std::vector<std::pair<Controller::Type, std::string>> typeTexts = {
        {Controller::NOT_DEFINED, "NOT DEFINED"}, {Controller::CONTROLLER_1, "CONTROLLER 1"},
        {Controller::CONTROLLER_4, "CONTROLLER 4"}, {Controller::KEYBOARD, "KEYBOARD"},
        {static_cast<Controller::Type>(5), "?!"},
    };
    for (const auto& [type, text] : typeTexts) {
        EXPECT_EQ(to_string(type), text);
    }
    const std::vector<std::pair<Controller::Control, std::string>> controlTexts = {
        {Controller::NO_CONTROL, "NO CONTROL"}, {Controller::MOVE_LEFT, "MOVE LEFT"},
        {Controller::MOVE_UP, "MOVE UP"},       {Controller::ATTACK, "ATTACK"},
        {Controller::JUMP, "JUMP"},             {static_cast<Controller::Control>(-2), "?!"},
    };
    for (const auto& [control, text] : controlTexts) {
        EXPECT_EQ(to_string(control), text);
    }
    // Display modes go in as plain ints and are cast, so the out-of-range 5 reaches the fallback
    // text.
    const std::vector<std::pair<int, std::string>> modeTexts = {
        {0, "WINDOWED"}, {1, "FULLWINDOWED"}, {2, "FULLSCREEN"}, {5, "WHAT THE FUCK JUST HAPPENED HERE."},
    };
    for (const auto& [mode, text] : modeTexts) {
        EXPECT_EQ(to_string(static_cast<DISPLAY_MODE_ENUM>(mode)), text);
    }
}

class InputIcons : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so both icon tests share one window and one filled
    // set of textures; the window comes first because raylib loads textures only with an open
    // window.
    static void SetUpTestSuite() {
        open_window();
        init_input_textures();
    }
};

TEST_F(InputIcons, MapsHoldEveryIcon) {
    std::set<int> keys;
    // Sixteen single codes plus ten digits (48 to 57), twenty-six letters (65 to 90) and ten
    // keypad digits (320 to 329) make 16 + 10 + 26 + 10 = 62; a code listed twice would leave the
    // set short of 62.
    for (const int code : {44, 45, 32, 258, 259, 262, 263, 264, 265, 280, 340, 341, 342, 344, 346, 335}) {
        keys.insert(code);
    }
    for (int code = 48; code <= 57; ++code) keys.insert(code);
    for (int code = 65; code <= 90; ++code) keys.insert(code);
    for (int code = 320; code <= 329; ++code) keys.insert(code);
    ASSERT_EQ(keys.size(), 62u);
    // A misspelt file name would leave an empty texture.
    for (const int code : keys) {
        // The count is asserted first because at() throws on a missing key.
        ASSERT_EQ(key_textures.count(static_cast<KeyboardKey>(code)), 1u) << code;
        EXPECT_FALSE(is_empty(key_textures.at(static_cast<KeyboardKey>(code)))) << code;
    }
    for (int button = 1; button <= 16; ++button) {
        ASSERT_EQ(button_textures.count(static_cast<GamepadButton>(button)), 1u) << button;
        EXPECT_FALSE(is_empty(button_textures.at(static_cast<GamepadButton>(button)))) << button;
    }
}

// The icon returned must be the very texture stored for the code, and empty exactly where hasIcon
// is false; since at() throws on a missing key, both maps must hold an entry, empty if need be,
// for every code here, KEY_NULL and button 23 included.
TEST_F(InputIcons, LookupGivesTheBoundIconOrNothing) {
    struct Case {
        const char* name;
        Controller::Type type;
        int code;
        bool hasIcon;
    };
    const std::vector<Case> cases = {
        {"letter", Controller::KEYBOARD, KEY_A, true},
        {"keypad enter", Controller::KEYBOARD, KEY_KP_ENTER, true},
        {"enter", Controller::KEYBOARD, KEY_ENTER, false},
        {"right control", Controller::KEYBOARD, KEY_RIGHT_CONTROL, false},
        {"no key", Controller::KEYBOARD, KEY_NULL, false},
        {"keypad add", Controller::KEYBOARD, KEY_KP_ADD, false},
        {"button", Controller::CONTROLLER_2, 7, true},
        {"left thumb", Controller::CONTROLLER_2, 16, true},
        {"right thumb", Controller::CONTROLLER_2, 17, false},
        {"button 0", Controller::CONTROLLER_2, 0, false},
        {"stick axis", Controller::CONTROLLER_2, 18, false},
        {"trigger", Controller::CONTROLLER_2, 23, false},
        {"undefined device uses buttons", Controller::NOT_DEFINED, 7, true},
    };
    for (const Case& c : cases) {
        Controller controller;
        controller.type = c.type;
        // The same code goes into both tables, so only the type decides which is read; any type
        // but KEYBOARD looks in the button map, as the NOT_DEFINED case needs.
        controller.keyboardBinds[Controller::JUMP] = c.code;
        controller.gamepadBinds[Controller::JUMP] = c.code;
        const Texture icon = controller.getActionTexture(Controller::JUMP);
        const Texture stored = c.type == Controller::KEYBOARD ? key_textures.at(static_cast<KeyboardKey>(c.code))
                                                              : button_textures.at(static_cast<GamepadButton>(c.code));
        EXPECT_TRUE(same_texture(icon, stored)) << c.name;
        EXPECT_EQ(is_empty(icon), !c.hasIcon) << c.name;
    }
}

}  // namespace
