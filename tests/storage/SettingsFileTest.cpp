// The settings file: what is written, how each kind of line is read, and that
// a failed write never costs the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "input/Controllers.h"
#include "storage/settings.h"

namespace {

// reset_settings runs before each test, and every test works in its own TempFolder.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override { reset_settings(); }

    // Reads `text` as the settings file on disk, the way start-up does.
    static void load_file(const std::string& text) {
        // The text goes through a real file and an ifstream, as at start-up, so line ends and
        // bytes reach load_config unchanged.
        write_file("settings.ini", text);
        std::ifstream file("settings.ini");
        load_config(file);
    }

    TempFolder folder;
};

TEST_F(SettingsFile, DefaultsAreWrittenLineForLine) {
    // default_config fills the store before save_config writes it.
    default_config();
    save_config();

    EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
    EXPECT_EQ(folder_files(), std::vector<std::string>{"settings.ini"}) << "no temporary file is left";
}

TEST_F(SettingsFile, RewriteKeepsOnlyTheKnownLines) {
    default_config();
    // The file adds a comment, an unknown section, and a second [Game] with an unknown key. None
    // of these survives the save, which writes exactly the default text.
    load_file(std::string("; my notes\n[Extra]\nAnswer=42\n") + DEFAULT_SETTINGS_TEXT + "[Game]\nCheat=1\n");
    save_config();

    EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
}

TEST_F(SettingsFile, VolumeIsWrittenWithSixSignificantDigits) {
    struct Case {
        float volume;
        const char* line;
    };
    // Six significant digits: 0.1234567 rounds to 0.123457, 0.00001 is written 1e-05, and 1.0 and
    // 0.0 lose their decimals.
    const std::vector<Case> cases = {
        {0.15f, "Volume=0.15\n"}, {1.0f, "Volume=1\n"},           {0.5f, "Volume=0.5\n"},
        {0.00001f, "Volume=1e-05\n"}, {0.1234567f, "Volume=0.123457\n"}, {0.0f, "Volume=0\n"},
    };
    default_config();
    for (const Case& c : cases) {
        // Each case saves over the same file. The search for "[Audio]\n" plus the line needs
        // Volume to be the first line under [Audio].
        ini["Audio"]["Volume"] = c.volume;
        save_config();
        EXPECT_NE(read_file("settings.ini").find(std::string("[Audio]\n") + c.line), std::string::npos) << c.line;
    }
}

// `expected` is compared with ini[section][key] after loading `text` into a store reset to its
// defaults.
struct LineCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    SettingValue expected;
};

// Every setting a file does not give, or gives under another section, reads
// as its default; nothing is stored under a section the game does not read.
const std::vector<LineCase> LINE_CASES = {
    {"bool 1 is true", "[Game]\nAdvancedAI=1\n", "Game", "AdvancedAI", true},
    {"bool word true is false", "[Game]\nAdvancedAI=true\n", "Game", "AdvancedAI", false},
    {"bool 0 is false", "[Graphics]\nOldFashioned=0\n", "Graphics", "OldFashioned", false},
    {"blank before = joins the key", "[Game]\nAdvancedAI =1\n", "Game", "AdvancedAI", false},
    {"blanks after = are skipped", "[Game]\nAdvancedAI=   1\n", "Game", "AdvancedAI", true},
    {"leading blanks are skipped", "[Game]\n   AdvancedAI=1\n", "Game", "AdvancedAI", true},
    {"int with trailing text", "[Graphics]\nFPSLimit=30 fps\n", "Graphics", "FPSLimit", 30},
    {"nothing is stored under a section the game does not read", "[Other]\nFPSLimit=-3\n", "Other",
     "FPSLimit", 0},
    {"int with a plus sign", "[Graphics]\nFPSLimit=+15\n", "Graphics", "FPSLimit", 15},
    {"float", "[Audio]\nVolume=0.5\n", "Audio", "Volume", 0.5f},
    {"float with trailing text", "[Audio]\nVolume=1e-2x\n", "Audio", "Volume", 0.01f},
    {"key before any section", "FPSLimit=30\n", "Graphics", "FPSLimit", 60},
    {"key before any section is not stored in the unnamed one", "FPSLimit=30\n", "", "FPSLimit", 0},
    {"[] is no header", "[Graphics]\n[]\nFPSLimit=30\n", "Graphics", "FPSLimit", 30},
    {"blanks inside brackets name another section", "[ Graphics ]\nFPSLimit=30\n", "Graphics", "FPSLimit",
     60},
    {"section names are exact", "[graphics]\nFPSLimit=30\n", "Graphics", "FPSLimit", 60},
    {"keys are case-sensitive", "[Graphics]\nfpslimit=30\n", "Graphics", "FPSLimit", 60},
    {"the second line wins", "[Graphics]\nFPSLimit=30\nFPSLimit=15\n", "Graphics", "FPSLimit", 15},
    {"nothing after = is ignored", "[Game]\nAdvancedAI=1\nAdvancedAI=  \n", "Game", "AdvancedAI", true},
    {"no = is ignored", "[Graphics]\nFPSLimit 30\n", "Graphics", "FPSLimit", 60},
    {"binding key", "[Controller_1]\nKB_Jump=32\n", "Controller_1", "KB_Jump", 32},
    {"CR LF header and bool", "[Game]\r\nAdvancedAI=1\r\n", "Game", "AdvancedAI", true},
    {"CR LF int", "[Graphics]\r\nFPSLimit=30\r\n", "Graphics", "FPSLimit", 30},
    {"missing bool reads as default", "[Graphics]\nFPSLimit=30\n", "Game", "AdvancedAI", false},
    {"missing float reads as default", "[Graphics]\nFPSLimit=30\n", "Audio", "Volume", 0.15f},
    {"missing int reads as its default", "[Game]\nAdvancedAI=1\n", "Controller_0", "ControllerType", 4},
    {"missing binding reads as the player's default", "[Game]\nAdvancedAI=1\n", "Controller_1", "KB_Jump",
     346},
    {"non-number float keeps default", "[Audio]\nVolume=0.5\nVolume=loud\n", "Audio", "Volume", 0.15f},
    {"non-number int takes default", "[Graphics]\nFPSLimit=fast\n", "Graphics", "FPSLimit", 60},
    {"non-number binding takes the player's default", "[Controller_2]\nKB_Jump=x\n", "Controller_2",
     "KB_Jump", 79},
    {"non-number under an unknown section is ignored", "[Other]\nFPSLimit=x\n", "Other", "FPSLimit", 0},
    {"int too large takes default", "[Graphics]\nFPSLimit=99999999999\n", "Graphics", "FPSLimit", 60},
    {"zero width falls back", "[Graphics]\nScreenWidth=0\nScreenHeight=700\n", "Graphics", "ScreenWidth",
     900},
    {"zero width keeps the height read", "[Graphics]\nScreenWidth=0\nScreenHeight=700\n", "Graphics",
     "ScreenHeight", 700},
    {"missing width keeps the height read", "[Graphics]\nScreenHeight=700\n", "Graphics", "ScreenHeight",
     700},
    {"missing width reads as its default", "[Graphics]\nScreenHeight=700\n", "Graphics", "ScreenWidth", 900},
    {"negative height falls back", "[Graphics]\nScreenWidth=1000\nScreenHeight=-1\n", "Graphics",
     "ScreenHeight", 600},
    {"negative height keeps the width read", "[Graphics]\nScreenWidth=1000\nScreenHeight=-1\n", "Graphics",
     "ScreenWidth", 1000},
    {"missing size falls back", "", "Graphics", "ScreenHeight", 600},
    {"odd size is kept", "[Graphics]\nScreenWidth=1000\nScreenHeight=700\n", "Graphics", "ScreenWidth", 1000},
};

TEST_F(SettingsFile, LinesAreReadByTheirKeyType) {
    for (const LineCase& c : LINE_CASES) {
        // The store is reset for each case, so no value carries over from an earlier file.
        reset_settings();
        load_file(c.text);
        EXPECT_EQ(ini[c.section][c.key], c.expected) << c.name;
    }
}

// One setting line given a value out of range, put into the default file.
struct RangeCase {
    const char* section;
    const char* line;
    const char* used;  // the value the store takes, as the file writes it
    bool replaced;     // false: the value read is kept, and nothing is printed
};

// Every kind of value a setting cannot hold, beside the nearest it can.
const std::vector<RangeCase> RANGE_CASES = {
    {"Graphics", "ScreenWidth=100000", "900", true},
    {"Graphics", "ScreenHeight=2147483647", "600", true},
    {"Graphics", "ScreenWidth=-900", "900", true},
    {"Graphics", "ScreenWidth=8193", "900", true},
    {"Graphics", "ScreenWidth=8192", "8192", false},
    {"Graphics", "ScreenHeight=1", "1", false},
    {"Audio", "Volume=nan", "0.15", true},
    {"Audio", "Volume=-5", "0.15", true},
    {"Audio", "Volume=inf", "0.15", true},
    {"Audio", "Volume=1.01", "0.15", true},
    {"Audio", "Volume=loud", "0.15", true},
    {"Audio", "Volume=1", "1", false},
    {"Audio", "Volume=0", "0", false},
    {"Graphics", "FPSLimit=0", "60", true},
    {"Graphics", "FPSLimit=-30", "60", true},
    {"Graphics", "FPSLimit=1", "1", false},
    {"Graphics", "FPSLimit=99999999999", "60", true},
    {"Graphics", "DisplayMode=3", "0", true},
    {"Graphics", "DisplayMode=-1", "0", true},
    {"Graphics", "DisplayMode=2", "2", false},
    {"Controller_1", "ControllerType=5", "4", true},
    {"Controller_1", "ControllerType=-1", "4", true},
    {"Controller_1", "ControllerType=3", "3", false},
    {"Controller_1", "KB_Jump=349", "346", true},
    {"Controller_2", "KB_Jump=-1", "79", true},
    {"Controller_3", "GP_Up=24", "0", true},
    {"Controller_3", "GP_Up=23", "23", false},
};

// The default file with the first line of `key` in `section` replaced.
std::string defaults_with(const std::string& section, const std::string& key, const std::string& value) {
    // Searching from the section header finds the key's line in that section. The whole
    // "key=value" line is replaced, so the line end stays.
    std::string text = DEFAULT_SETTINGS_TEXT;
    const std::size_t start = text.find(key + "=", text.find("[" + section + "]\n"));
    const std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, key + "=" + value);
}

TEST_F(SettingsFile, ValuesASettingCannotHoldTakeTheDefaultWithALineAndAreSavedSound) {
    for (const RangeCase& c : RANGE_CASES) {
        SCOPED_TRACE(c.line);
        reset_settings();
        default_config();
        const std::string line = c.line;
        // The key and the value are split at the first '='. For "FPSLimit=-30" the key is
        // "FPSLimit" and the value "-30".
        const std::string key = line.substr(0, line.find('='));
        const std::string before = defaults_with(c.section, key, line.substr(key.size() + 1));
        ::testing::internal::CaptureStdout();
        load_file(before);
        const std::string printed = ::testing::internal::GetCapturedStdout();
        // Loading only reads, and the bad value stays in the file until a save.
        EXPECT_EQ(read_file("settings.ini"), before) << "reading writes nothing";

        const std::string expected = warning_line(std::string("settings.ini: [") + c.section + "] " + line +
                                                  " is not a value it can hold; using " + c.used);
        EXPECT_EQ(printed, c.replaced ? expected : "");
        save_config();
        // The save writes the value used, in the same line.
        EXPECT_EQ(read_file("settings.ini"), defaults_with(c.section, key, c.used));
    }
}

// The 100 nines read as a number above 1, so Volume takes 0.15. The warning shows only the first
// 40 characters of the value, followed by "...".
TEST_F(SettingsFile, ALongValueIsShownCut) {
    ::testing::internal::CaptureStdout();
    load_file(defaults_with("Audio", "Volume", std::string(100, '9')));

    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              warning_line("settings.ini: [Audio] Volume=" + std::string(40, '9') +
                           "... is not a value it can hold; using 0.15"));
}

TEST_F(SettingsFile, ASaveThatFailsSaysTheChangesAreNotKept) {
    write_file("settings.ini", "; mine\n");
    // With only owner read permission the save cannot replace the file, and the old file keeps its
    // bytes.
    std::filesystem::permissions("settings.ini", std::filesystem::perms::owner_read);
    default_config();
    ::testing::internal::CaptureStdout();
    save_config();

    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              warning_line("settings.ini could not be saved: the changes of this run will not be kept"));
    EXPECT_EQ(read_file("settings.ini"), "; mine\n");
}

TEST_F(SettingsFile, UnknownKeysAreNotStored) {
    // "FPSLimit " keeps its blank as part of the key, so it matches no known key and is dropped
    // like "Colour".
    load_file("[Graphics]\nColour=5\nFPSLimit =5\n");

    EXPECT_EQ(ini["Graphics"].count("Colour"), 0u);
    EXPECT_EQ(ini["Graphics"].count("FPSLimit "), 0u);
}

TEST_F(SettingsFile, WindowSizeReferencesFollowTheFile) {
    load_file("[Graphics]\nScreenWidth=1280\nScreenHeight=720\n");

    // WINDOW_WIDTH and WINDOW_HEIGHT are read through after the load, so they show the values it
    // stored.
    EXPECT_EQ(*WINDOW_WIDTH, 1280);
    EXPECT_EQ(*WINDOW_HEIGHT, 720);
}

TEST_F(SettingsFile, BindingsOutsideTheCodeRangesTakeTheirDefaults) {
    struct Case {
        const char* line;
        Controller::Control control;
        bool keyboard;
        int expected;
    };
    // Out-of-range codes take player 0's defaults: KB_Left 65, KB_Jump 32, GP_Jump 7, GP_Attack 6.
    // 0 is a valid gamepad code, and 348 and 23 are the highest accepted.
    const std::vector<Case> cases = {
        {"KB_Left=348", Controller::MOVE_LEFT, true, 348},  {"KB_Left=349", Controller::MOVE_LEFT, true, 65},
        {"KB_Jump=-32", Controller::JUMP, true, 32},        {"KB_Jump=100000", Controller::JUMP, true, 32},
        {"GP_Jump=23", Controller::JUMP, false, 23},        {"GP_Jump=24", Controller::JUMP, false, 7},
        {"GP_Attack=-1", Controller::ATTACK, false, 6},     {"GP_Attack=0", Controller::ATTACK, false, 0},
    };
    for (const Case& c : cases) {
        reset_settings();
        load_file(std::string("[Controller_0]\nControllerType=4\n") + c.line + "\n");
        Controller controller;
        // An unopened stream is passed, so the bindings can come only from the ini store.
        std::ifstream unused;
        controller_init_config(controller, 0, unused);
        const int bound = c.keyboard ? controller.keyboardBinds[c.control] : controller.gamepadBinds[c.control];
        EXPECT_EQ(bound, c.expected) << c.line;
    }
}

// ControllerType 1 maps to CONTROLLER_2. Player 2's keyboard defaults are 74, 76, 75, 0, 79 and
// 80. The gamepad defaults are 4, 2, 3, 7 and 6, with Up overridden to 19.
TEST_F(SettingsFile, BindingsAreFilledFromTheirPlayersSection) {
    default_config();
    ini["Controller_2"]["ControllerType"] = 1;
    ini["Controller_2"]["GP_Up"] = 19;
    Controller controller;
    std::ifstream unused;
    controller_init_config(controller, 2, unused);

    EXPECT_EQ(controller.type, Controller::CONTROLLER_2);
    const std::vector<std::pair<Controller::Control, std::pair<int, int>>> expected = {
        {Controller::MOVE_LEFT, {74, 4}}, {Controller::MOVE_RIGHT, {76, 2}}, {Controller::CROUCH, {75, 3}},
        {Controller::MOVE_UP, {0, 19}},   {Controller::JUMP, {79, 7}},       {Controller::ATTACK, {80, 6}},
    };
    for (const auto& [control, codes] : expected) {
        EXPECT_EQ(controller.keyboardBinds[control], codes.first) << to_string(control);
        EXPECT_EQ(controller.gamepadBinds[control], codes.second) << to_string(control);
    }
}

TEST_F(SettingsFile, SaveControlsCopiesOnlyTheDevicesFamily) {
    default_config();
    // controllers[1] is shared state, so a copy is kept and restored at the end for the tests that
    // follow.
    Controller saved = *controllers[1];
    Controller& player = *controllers[1];
    player.type = Controller::KEYBOARD;
    player.keyboardBinds = {{Controller::MOVE_LEFT, 65}, {Controller::MOVE_RIGHT, 66}, {Controller::CROUCH, 67},
                            {Controller::MOVE_UP, 68},   {Controller::JUMP, 69},       {Controller::ATTACK, 70}};
    player.gamepadBinds = {{Controller::JUMP, 12}};
    // With a keyboard type only the KB_ keys are written: GP_Jump keeps its default of 7 although
    // gamepadBinds holds 12.
    save_controls(1);

    SettingsSection& section = ini["Controller_1"];
    EXPECT_EQ(section["KB_Left"], SettingValue(65));
    EXPECT_EQ(section["KB_Jump"], SettingValue(69));
    EXPECT_EQ(section["KB_Attack"], SettingValue(70));
    EXPECT_EQ(section["GP_Jump"], SettingValue(7));

    player.type = Controller::CONTROLLER_3;
    // With a gamepad type only GP_ keys change. ControllerType is saved as 2. GP_Left, which
    // gamepadBinds lacks, is saved as 0, and KB_Jump keeps the 69 written before.
    save_controls(1);
    EXPECT_EQ(section["ControllerType"], SettingValue(2));
    EXPECT_EQ(section["GP_Jump"], SettingValue(12));
    EXPECT_EQ(section["GP_Left"], SettingValue(0));
    EXPECT_EQ(section["KB_Jump"], SettingValue(69));
    player = saved;
}

// Defaults for index 7 set ControllerType 4 and GP_Jump 7, but leave a KB_Jump already in the
// section untouched.
TEST_F(SettingsFile, DefaultsOfAnotherPlayerIndexLeaveKeyboardKeys) {
    ini["Controller_7"]["KB_Jump"] = 5;
    controller_default_config(7);

    EXPECT_EQ(ini["Controller_7"]["ControllerType"], SettingValue(4));
    EXPECT_EQ(ini["Controller_7"]["GP_Jump"], SettingValue(7));
    EXPECT_EQ(ini["Controller_7"]["KB_Jump"], SettingValue(5));
}

}  // namespace
