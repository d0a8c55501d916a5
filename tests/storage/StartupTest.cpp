// Start-up with and without the settings and records files, and the display
// modes applied to the real (headless) window.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "StorageTestSupport.h"
#include "input/Controllers.h"
#include "platform/testing.h"
#include "storage/settings.h"
#include "storage/SmallFileRead.h"

namespace tc = testing_control;

namespace {

// The records file with every record 0, written as four sections of six lines.
const char* const ZERO_RECORDS_TEXT =
    "[Mountain 1]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 2]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 3]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n"
    "[Mountain 4]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\nP2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n";

// Start-up in a fresh folder that sees the game's assets.
class Startup : public ::testing::Test {
protected:
    // `assets` is declared before `folder`, so the path is taken from the current folder before
    // `folder` is constructed. SetUp then links it as "Assets".
    Startup() : assets(std::filesystem::current_path() / "Assets") {}

    // Each test starts from a 1920 x 1080 monitor, a fixed frame time, resolution option 2 and FPS
    // option 0. The tests compare the options read against these values.
    void SetUp() override {
        std::filesystem::create_directory_symlink(assets, "Assets");
        reset_settings();
        fill_records(0);
        RESOLUTION_OPTION = 2;
        FPS_LIMIT_OPTION = 0;
        tc::SetFixedFrameTime(1.0f / 60.0f);
        tc::SetMonitorSize(1920, 1080);
    }
    // A file left unreadable keeps its store from saving: the next test
    // starts with both writable again.
    void TearDown() override {
        // remove_all also clears a folder or pipe that a case left at the records path.
        std::filesystem::remove_all("kalvora.sav");
        init_sav();
        set_settings_file_writable(true);
        fill_records(0);
    }

    std::filesystem::path assets;
    TempFolder folder;
};

// A first start writes both default files. It opens 900 x 600, sets FPS option 2, and gives
// Controller_1 a keyboard and Controller_3 a gamepad.
TEST_F(Startup, FirstStartWritesBothFilesAndOpensTheWindow) {
    init_config();

    EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
    EXPECT_EQ(read_file("kalvora.sav"), ZERO_RECORDS_TEXT);
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_EQ(GetScreenHeight(), 600);
    EXPECT_EQ(RESOLUTION_OPTION, 2);
    EXPECT_EQ(FPS_LIMIT_OPTION, 2);
    EXPECT_EQ(Controller_1.type, Controller::KEYBOARD);
    EXPECT_EQ(Controller_1.keyboardBinds[Controller::JUMP], KEY_RIGHT_ALT);
    EXPECT_EQ(Controller_3.gamepadBinds[Controller::JUMP], 7);

    // No key closes the window: the menus read escape themselves.
    tc::SetKey(KEY_ESCAPE, true);
    next_frame();
    tc::SetKey(KEY_ESCAPE, false);
    next_frame();
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(Startup, FirstStartKeepsRecordsAlreadyThere) {
    std::string records = ZERO_RECORDS_TEXT;
    // Only Mountain 1's P1_TOTAL_PTS changes, to 5. 14 is the length of "P1_TOTAL_PTS=0".
    records.replace(records.find("P1_TOTAL_PTS=0"), 14, "P1_TOTAL_PTS=5");
    write_file("kalvora.sav", records);
    init_config();

    EXPECT_EQ(P1_TOTAL_PTS[0], 5);
    EXPECT_EQ(read_file("kalvora.sav"), records);
    EXPECT_TRUE(file_exists("settings.ini"));
}

// A size or FPS limit among the options sets its index. One that is not offered leaves the index
// as it was: 1000 x 700 and 1280 x 768 keep option 2, and 45 keeps FPS option 0. 1280 x 720 and 30
// give 4 and 1, and 640 x 480 gives 0.
TEST_F(Startup, StoredSettingsAreReadAndNotRewritten) {
    struct Case {
        const char* graphics;
        int resolutionOption;
        int fpsOption;
    };
    const std::vector<Case> cases = {
        {"ScreenWidth=1280\nScreenHeight=720\nFPSLimit=30\n", 4, 1},
        {"ScreenWidth=640\nScreenHeight=480\nFPSLimit=15\n", 0, 0},
        {"ScreenWidth=1000\nScreenHeight=700\nFPSLimit=45\n", 2, 0},
        {"ScreenWidth=1280\nScreenHeight=768\nFPSLimit=60\n", 2, 2},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("[Graphics]\n") + c.graphics +
                                 "[Audio]\nVolume=0.5\n[Controller_0]\nControllerType=1\nGP_Jump=3\n";
        write_file("settings.ini", text);
        // Both options are set again each case, so an unmatched value is seen to keep them.
        RESOLUTION_OPTION = 2;
        FPS_LIMIT_OPTION = 0;
        init_config();

        EXPECT_EQ(RESOLUTION_OPTION, c.resolutionOption) << c.graphics;
        EXPECT_EQ(FPS_LIMIT_OPTION, c.fpsOption) << c.graphics;
        EXPECT_EQ(read_file("settings.ini"), text);
    }
    // These are the values from the last case's file, with ControllerType 1 read as CONTROLLER_2.
    EXPECT_EQ(Controller_0.type, Controller::CONTROLLER_2);
    EXPECT_EQ(Controller_0.gamepadBinds[Controller::JUMP], 3);
    EXPECT_EQ(Controller_0.keyboardBinds[Controller::JUMP], KEY_SPACE)
        << "a binding the file lacks is its default";
    EXPECT_EQ(std::get<float>(ini["Audio"]["Volume"]), 0.5f);
    // Settings already exist, so this is not a first start, and no records file is made.
    EXPECT_FALSE(file_exists("kalvora.sav"));
}

// Every setting at a value other than its default, line for line as the
// defaults are written, so that a setting read as its default shows.
std::string custom_settings() {
    // The lines follow the layout of DEFAULT_SETTINGS_TEXT line for line; each_setting_missing
    // swaps lines between the two by index. Gamepad codes are 8 + action + player and keyboard
    // codes 290 + 6 * player + action. For player 3's Attack that gives 16 and 313, both inside
    // the accepted ranges.
    std::ostringstream text;
    text << "; Probando probando...\n[Game]\nAdvancedAI=1\n[Graphics]\nOldFashioned=1\nScreenWidth=1280\n"
         << "ScreenHeight=720\nDisplayMode=1\nFPSLimit=30\n[Audio]\nVolume=0.5\n";
    const char* const actions[] = {"Left", "Right", "Down", "Up", "Jump", "Attack"};
    for (int player = 0; player < 4; ++player) {
        text << "[Controller_" << player << "]\nControllerType=" << player << '\n';
        for (int action = 0; action < 6; ++action) {
            text << "GP_" << actions[action] << '=' << 8 + action + player << '\n';
        }
        for (int action = 0; action < 6; ++action) {
            text << "KB_" << actions[action] << '=' << 290 + 6 * player + action << '\n';
        }
    }
    return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops each '\n', and a final newline adds no empty line. A '\r' stays in the line.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// `end` follows every line, including the last.
std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

// The custom settings with the value of the first `key` in `section` written
// as `value`.
std::string custom_with(const std::string& section, const std::string& key, const std::string& value) {
    std::string text = custom_settings();
    // Searching for "\n" + key + "=" matches the key only at the start of a line. The + 1 steps
    // past that newline.
    const std::size_t start = text.find("\n" + key + "=", text.find("[" + section + "]\n")) + 1;
    const std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, key + "=" + value);
}

// The line that says a setting is missing, by the default file's line
// `index` (its key and default) under the section it stands in.
std::string missing_line(const std::vector<std::string>& defaults, std::size_t index) {
    // The loop walks back to the nearest line starting with '[', the section header. Every line in
    // between must be non-empty, because front() is read. For "ScreenWidth=900" under "[Graphics]"
    // the result is "settings.ini: [Graphics] ScreenWidth is missing; using 900".
    std::size_t header = index;
    while (defaults[header].front() != '[') {
        --header;
    }
    const std::string& line = defaults[index];
    const std::size_t equals = line.find('=');
    return warning_line("settings.ini: " + defaults[header] + " " + line.substr(0, equals) +
                        " is missing; using " + line.substr(equals + 1));
}

// Headers and lines without '=' do not count as settings.
bool is_setting_line(const std::string& line) {
    return line.find('=') != std::string::npos;
}

struct SettingsCase {
    std::string name;
    std::string before;
    std::vector<std::string> printed;
    std::string saved;
};

// A file without one setting, for each setting: it reads as its default.
std::vector<SettingsCase> each_setting_missing() {
    const std::vector<std::string> custom = lines_of(custom_settings());
    const std::vector<std::string> defaults = lines_of(DEFAULT_SETTINGS_TEXT);
    std::vector<SettingsCase> cases;
    for (std::size_t index = 0; index < custom.size(); ++index) {
        if (!is_setting_line(custom[index])) {
            continue;
        }
        // One case per setting. The file lacks that line, reading warns that it is missing, and
        // the save puts the default line back at the same index in the custom text.
        std::vector<std::string> without = custom;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(index));
        std::vector<std::string> saved = custom;
        saved[index] = defaults[index];
        cases.push_back(
            {"without " + custom[index], joined(without), {missing_line(defaults, index)}, joined(saved)});
    }
    return cases;
}

// A line for every setting, in the file's order.
std::vector<std::string> all_missing() {
    // Every setting of the default file, in file order. This is what an empty or
    // unreadable-as-text file prints.
    const std::vector<std::string> defaults = lines_of(DEFAULT_SETTINGS_TEXT);
    std::vector<std::string> printed;
    for (std::size_t index = 0; index < defaults.size(); ++index) {
        if (is_setting_line(defaults[index])) {
            printed.push_back(missing_line(defaults, index));
        }
    }
    return printed;
}

std::string random_bytes(std::size_t count) {
    // The fixed seed gives the same 4096 bytes on every run.
    std::mt19937 draw(1);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes += static_cast<char>(draw() & 0xFF);
    }
    return bytes;
}

std::string replaced_line(const std::string& key, const std::string& value, const std::string& used) {
    return warning_line("settings.ini: " + key + "=" + value + " is not a value it can hold; using " + used);
}

std::vector<SettingsCase> damaged_settings() {
    const std::string custom = custom_settings();
    // custom_with with "30" leaves the text equal to custom, so offsets found in custom still
    // apply. Removing the line after [Graphics] does not move "[Graphics]", so the line is
    // inserted just before it, at the end of [Game].
    const std::string fpsMoved = custom_with("Graphics", "FPSLimit", "30")
                                     .replace(custom.find("FPSLimit=30\n"), 12, "")
                                     .insert(custom.find("[Graphics]"), "FPSLimit=30\n");
    // AdvancedAI=0 is what any rejected switch value saves as.
    const std::string switchOff = custom_with("Game", "AdvancedAI", "0");
    // Line-end and byte-order-mark variants read cleanly and save as the LF custom text. A KB_Jump
    // before the first section is warned about and dropped on save.
    return {
        {"every setting missing", "", all_missing(), DEFAULT_SETTINGS_TEXT},
        {"4 KB of random bytes", random_bytes(4096), all_missing(), DEFAULT_SETTINGS_TEXT},
        {"only [Game]", "[Game]\n", all_missing(), DEFAULT_SETTINGS_TEXT},
        {"CR-only line ends", joined(lines_of(custom), "\r"), {}, custom},
        {"CR LF line ends", joined(lines_of(custom), "\r\n"), {}, custom},
        {"a byte-order mark", "\xEF\xBB\xBF" + custom, {}, custom},
        {"a switch written true",
         custom_with("Game", "AdvancedAI", "true"),
         {replaced_line("[Game] AdvancedAI", "true", "0")},
         switchOff},
        {"a switch with a blank after it",
         custom_with("Game", "AdvancedAI", "1 "),
         {replaced_line("[Game] AdvancedAI", "1 ", "0")},
         switchOff},
        {"a switch of 2",
         custom_with("Game", "AdvancedAI", "2"),
         {replaced_line("[Game] AdvancedAI", "2", "0")},
         switchOff},
        {"a setting under another section",
         fpsMoved,
         {warning_line("settings.ini: FPSLimit=30 under [Game] is not read: it belongs under [Graphics]"),
          warning_line("settings.ini: [Graphics] FPSLimit is missing; using 60")},
         custom_with("Graphics", "FPSLimit", "60")},
        {"a player's setting under another section",
         "KB_Jump=5\n" + custom,
         {warning_line("settings.ini: KB_Jump=5 before the first section is not read: it belongs under "
                       "[Controller_0] to [Controller_3]")},
         custom},
    };
}

// Start-up reads the file, leaves it as it is and says what it could not
// read; the game's next save writes what it used.
TEST_F(Startup, SettingsFilesAreReadWholeAndSavedWithWhatWasUsed) {
    // The missing-setting cases and the damaged-file cases run through one loop.
    std::vector<SettingsCase> cases = each_setting_missing();
    const std::vector<SettingsCase> damaged = damaged_settings();
    cases.insert(cases.end(), damaged.begin(), damaged.end());
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("settings.ini", c.before);
        // The store is reset so that no value from the previous case fills a setting the file
        // lacks.
        reset_settings();
        ::testing::internal::CaptureStdout();
        init_config();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(file_lines(printed), c.printed);
        // Start-up leaves the file as it was, and only save_config writes what was used.
        EXPECT_EQ(read_file("settings.ini"), c.before);
        save_config();
        EXPECT_EQ(read_file("settings.ini"), c.saved);
    }
}

using Size = std::pair<int, int>;

// For example, {1280, 720} gives "1280 x 720".
std::string size_text(const Size& size) {
    return std::to_string(size.first) + " x " + std::to_string(size.second);
}

// The default settings with the window at `size`, in display mode `mode`.
std::string defaults_with_window(const Size& size, int mode = WINDOWED) {
    // The three default window lines are replaced as one block. DisplayMode is written with the
    // given mode, WINDOWED by default.
    std::string text = DEFAULT_SETTINGS_TEXT;
    const std::string defaultWindow = "ScreenWidth=900\nScreenHeight=600\nDisplayMode=0\n";
    return text.replace(text.find(defaultWindow), defaultWindow.size(),
                        "ScreenWidth=" + std::to_string(size.first) + "\nScreenHeight=" +
                            std::to_string(size.second) + "\nDisplayMode=" + std::to_string(mode) + "\n");
}

// What start-up says of a stored window: nothing when it is kept; else what
// it uses instead: the largest offered size seen whole where the window goes,
// the largest the monitor holds when none is, or the window cut to the
// monitor when it holds none.
enum class Said { NOTHING, SEEN_WHOLE, HELD, CUT };

// The default branch covers CUT. NOTHING never reaches it, because window_line returns first.
std::string how_replaced(Said said) {
    switch (said) {
        case Said::SEEN_WHOLE:
            return ", the largest window size the settings offer that is seen whole on it";
        case Said::HELD:
            return ", the largest window size the settings offer that it holds: none is seen whole on it";
        default:
            return ", cut to it: no window size the settings offer fits it";
    }
}

// No line is expected when the stored window is kept.
std::vector<std::string> window_line(const Size& stored, const Size& monitor, const Size& used, Said said) {
    if (said == Said::NOTHING) {
        return {};
    }
    return {warning_line("settings.ini: [Graphics] a window of " + size_text(stored) +
                         " is larger than the monitor (" + size_text(monitor) + "); using " +
                         size_text(used) + how_replaced(said))};
}

struct WindowFitCase {
    std::string name;
    Size stored;
    Size monitor;
    Size used;
    int resolutionOption;
    Said said;
};

// The index start-up finds for a size not offered is the one from before.
constexpr int INDEX_BEFORE = 6;

// The index of `size` in RESOLUTION_OPTIONS, or RESOLUTION_OPTIONS.size() when it is not offered.
int option_of(const Size& size) {
    const auto found = std::find(RESOLUTION_OPTIONS.begin(), RESOLUTION_OPTIONS.end(), size);
    return static_cast<int>(found - RESOLUTION_OPTIONS.begin());
}

// Common monitors and the largest offered size seen whole on each where the
// windowed mode places it, 30 pixels below the centre: never the monitor's
// own size, nor one within 58 rows of its height.
const std::vector<std::pair<Size, Size>> LARGEST_SEEN_WHOLE = {
    {{1366, 768}, {900, 600}},   {{1280, 1024}, {1280, 720}}, {{1680, 1050}, {1366, 768}},
    {{1920, 1080}, {1366, 768}}, {{1024, 768}, {900, 600}},   {{800, 600}, {640, 480}},
};

// The settings screen's largest size and one far larger, on each of them. A
// stored size the monitor holds is kept, even the monitor's own, whose
// bottom rows the windowed mode's drop hides.
std::vector<WindowFitCase> larger_than_common_monitors() {
    // Each monitor is paired with 1920 x 1080 and with 8000 x 8000. Only the stored size equal to
    // the monitor is kept; any other is replaced by the size seen whole.
    std::vector<WindowFitCase> cases;
    for (const auto& [monitor, whole] : LARGEST_SEEN_WHOLE) {
        for (const Size& stored : {Size{1920, 1080}, Size{8000, 8000}}) {
            const std::string name = size_text(stored) + " on " + size_text(monitor);
            const bool kept = stored == monitor;
            const Size used = kept ? stored : whole;
            cases.push_back(
                {name, stored, monitor, used, option_of(used), kept ? Said::NOTHING : Said::SEEN_WHOLE});
        }
    }
    return cases;
}

std::vector<WindowFitCase> window_fit_cases() {
    std::vector<WindowFitCase> cases = larger_than_common_monitors();
    // Every offered size is kept, both on a monitor of its own size and on 1920 x 1080, and it
    // sets its own index.
    for (int option = 0; option < static_cast<int>(RESOLUTION_OPTIONS.size()); ++option) {
        const Size offered = RESOLUTION_OPTIONS[option];
        for (const Size& monitor : {offered, Size{1920, 1080}}) {
            const std::string name = "offered " + size_text(offered) + " on " + size_text(monitor);
            cases.push_back({name, offered, monitor, offered, option, Said::NOTHING});
        }
    }
    // On 1366 x 827, 768 rows give a corner at 59 / 2 + 30 = 59 and a bottom at 827, so it fits.
    // On 1366 x 826 the bottom is still 827, so 1280 x 720 is used. A monitor that no offered size
    // fits cuts the stored size side by side and leaves the index as it was.
    const std::vector<WindowFitCase> others = {
        {"not offered, within", {1000, 700}, {1024, 768}, {1000, 700}, INDEX_BEFORE, Said::NOTHING},
        {"not offered, the monitor's", {1280, 1024}, {1280, 1024}, {1280, 1024}, INDEX_BEFORE, Said::NOTHING},
        {"one pixel wider", {1921, 1080}, {1920, 1080}, {1366, 768}, 5, Said::SEEN_WHOLE},
        {"wider only", {2560, 720}, {1920, 1080}, {1366, 768}, 5, Said::SEEN_WHOLE},
        {"taller only", {900, 8000}, {1024, 768}, {900, 600}, 2, Said::SEEN_WHOLE},
        {"wider only, by an offered size", {1680, 1050}, {1600, 1200}, {1366, 768}, 5, Said::SEEN_WHOLE},
        {"seen whole with no row to spare", {1920, 1080}, {1366, 827}, {1366, 768}, 5, Said::SEEN_WHOLE},
        {"one row short of seen whole", {1920, 1080}, {1366, 826}, {1280, 720}, 4, Said::SEEN_WHOLE},
        {"offered sizes held, none seen whole", {900, 600}, {800, 500}, {640, 480}, 0, Said::HELD},
        {"a monitor no offered size fits", {900, 600}, {600, 400}, {600, 400}, INDEX_BEFORE, Said::CUT},
        {"none offered fits, one side within", {500, 900}, {600, 400}, {500, 400}, INDEX_BEFORE, Said::CUT},
    };
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

// Whether the window, where it stands, lies inside the monitor.
::testing::AssertionResult inside(const Size& monitor) {
    // The window's position is truncated to whole pixels before the check.
    const Vector2 corner = tc::GetWindowPosition();
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    if (x >= 0 && y >= 0 && x + GetScreenWidth() <= monitor.first &&
        y + GetScreenHeight() <= monitor.second) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the window stands at (" << x << ", " << y << ")";
}

// A stored window the monitor can show opens as stored; a larger one opens
// at the size the settings screen then steps from, seen whole where it
// stands when an offered size can be, and the next save writes it while the
// file keeps the stored one until then. In the monitor-sized modes the
// window takes the monitor and the size fitted waits for the return to the
// windowed mode.
TEST_F(Startup, AStoredWindowLargerThanTheMonitorIsReplacedByTheLargestOfferedSizeSeenWhole) {
    // Every fit case runs in each display mode.
    for (const int mode : {WINDOWED, FULLWINDOWED, FULLSCREEN}) {
        for (const WindowFitCase& c : window_fit_cases()) {
            SCOPED_TRACE(c.name + ", " + to_string(static_cast<DISPLAY_MODE_ENUM>(mode)));
            const std::string stored = defaults_with_window(c.stored, mode);
            write_file("settings.ini", stored);
            reset_settings();
            // Setting the index to INDEX_BEFORE shows whether start-up kept it or changed it.
            RESOLUTION_OPTION = INDEX_BEFORE;
            tc::SetMonitorSize(c.monitor.first, c.monitor.second);
            ::testing::internal::CaptureStdout();
            init_config();
            // update_window applies the display mode, so the window size can be checked.
            update_window();
            const std::string printed = ::testing::internal::GetCapturedStdout();

            EXPECT_EQ(file_lines(printed), window_line(c.stored, c.monitor, c.used, c.said));
            const bool windowed = mode == WINDOWED;
            // Outside the windowed mode the window takes the monitor's size.
            EXPECT_EQ(std::make_pair(GetScreenWidth(), GetScreenHeight()), windowed ? c.used : c.monitor);
            EXPECT_EQ(IsWindowFullscreen(), mode == FULLSCREEN);
            if (windowed && c.said == Said::SEEN_WHOLE) {
                EXPECT_TRUE(inside(c.monitor));
            }
            // In the monitor-sized modes the fitted index is held in OLD_RESOLUTION_OPTION.
            EXPECT_EQ(windowed ? RESOLUTION_OPTION : OLD_RESOLUTION_OPTION, c.resolutionOption);
            EXPECT_EQ(read_file("settings.ini"), stored);
            save_config();
            // The save writes the size used, with the mode unchanged.
            EXPECT_EQ(read_file("settings.ini"), defaults_with_window(c.used, mode));
            // The window goes back to windowed 900 x 600 for the next case.
            if (IsWindowFullscreen()) ToggleFullscreen();
            SetWindowSize(900, 600);
        }
    }
}

// With no settings file, the default 900 x 600 does not fit: 600 rows leave fewer than 59 spare on
// 800 x 600, so 640 x 480 is used. On 640 x 480 the size is held but not seen whole. A first start
// writes the size it used.
TEST_F(Startup, AFirstStartOnAMonitorSmallerThanTheDefaultWindowWritesTheSizeItUses) {
    struct Case {
        Size monitor;
        Size used;
        int resolutionOption;
        Said said;
    };
    for (const Case& c :
         {Case{{800, 600}, {640, 480}, 0, Said::SEEN_WHOLE}, Case{{640, 480}, {640, 480}, 0, Said::HELD}}) {
        SCOPED_TRACE(size_text(c.monitor));
        std::filesystem::remove("settings.ini");
        reset_settings();
        tc::SetMonitorSize(c.monitor.first, c.monitor.second);
        ::testing::internal::CaptureStdout();
        init_config();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_EQ(file_lines(printed), window_line({900, 600}, c.monitor, c.used, c.said));
        EXPECT_EQ(RESOLUTION_OPTION, c.resolutionOption);
        EXPECT_EQ(read_file("settings.ini"), defaults_with_window(c.used));
    }
}

// The case's starting state and the window state expected after update_window.
struct ModeCase {
    const char* name;
    int mode;
    std::pair<int, int> stored;
    std::pair<int, int> monitor;
    bool startFullscreen;
    std::pair<int, int> screen;
    bool fullscreen;
    int resolutionOption;
    int oldResolutionOption;
    // Where the window's top-left corner goes; not checked where the mode
    // leaves the window fullscreen or untouched.
    std::optional<std::pair<int, int>> position;
};

// Windowed corners are centred, with y dropped 30 rows. On 1366 x 768, 900 x 600 gives (233, 114).
// Odd negative halves truncate: (1280 - 1921) / 2 is -320. Full window takes the monitor at (0,
// 30) and moves the indices to 7 and 4. An unknown mode leaves window and indices as they were.
TEST_F(Startup, DisplayModesApplyToTheWindow) {
    // Every case starts windowed at 900 x 600 with resolution option 4 and old option 2.
    const std::vector<ModeCase> cases = {
        {"windowed default", 0, {900, 600}, {1366, 768}, false, {900, 600}, false, 4, 2, {{233, 114}}},
        {"windowed, size not offered", 0, {1000, 700}, {1366, 768}, false, {1000, 700}, false, 4, 2, {{183, 64}}},
        {"windowed, larger than the monitor", 0, {1920, 1080}, {1280, 720}, false, {1920, 1080}, false, 4, 2,
         {{-320, -150}}},
        {"windowed, odd negative halves round toward zero", 0, {1921, 1081}, {1280, 720}, false, {1921, 1081}, false,
         4, 2, {{-320, -150}}},
        {"windowed stays fullscreen", 0, {900, 600}, {1280, 720}, true, {900, 600}, true, 4, 2, std::nullopt},
        {"full window", 1, {900, 600}, {1366, 768}, false, {1366, 768}, false, 7, 4, {{0, 30}}},
        {"full window leaves fullscreen", 1, {900, 600}, {1280, 720}, true, {1280, 720}, false, 7, 4, {{0, 30}}},
        {"fullscreen", 2, {900, 600}, {1280, 720}, false, {1280, 720}, true, 7, 4, std::nullopt},
        {"fullscreen when already there", 2, {900, 600}, {1280, 720}, true, {900, 600}, true, 4, 2, std::nullopt},
        {"unknown mode", 5, {1024, 768}, {1280, 720}, false, {900, 600}, false, 4, 2, std::nullopt},
    };
    // The window is opened once. Each case then resets it to windowed 900 x 600 before applying
    // its mode.
    init_config();
    for (const ModeCase& c : cases) {
        if (IsWindowFullscreen()) {
            ToggleFullscreen();
        }
        SetWindowSize(900, 600);
        if (c.startFullscreen) {
            ToggleFullscreen();
        }
        tc::SetMonitorSize(c.monitor.first, c.monitor.second);
        RESOLUTION_OPTION = 4;
        OLD_RESOLUTION_OPTION = 2;
        // update_window takes the mode from the ini store. DISPLAY_MODE_OPTION is expected to
        // follow it, even for the unknown 5.
        ini["Graphics"]["DisplayMode"] = c.mode;
        *WINDOW_WIDTH = c.stored.first;
        *WINDOW_HEIGHT = c.stored.second;

        update_window();

        EXPECT_EQ(DISPLAY_MODE_OPTION, c.mode) << c.name;
        EXPECT_EQ(std::make_pair(GetScreenWidth(), GetScreenHeight()), c.screen) << c.name;
        EXPECT_EQ(IsWindowFullscreen(), c.fullscreen) << c.name;
        EXPECT_EQ(RESOLUTION_OPTION, c.resolutionOption) << c.name;
        EXPECT_EQ(OLD_RESOLUTION_OPTION, c.oldResolutionOption) << c.name;
        // update_window never changes the stored width.
        EXPECT_EQ(*WINDOW_WIDTH, c.stored.first) << c.name;
        if (c.position) {
            const Vector2 corner = tc::GetWindowPosition();
            EXPECT_EQ(std::make_pair(static_cast<int>(corner.x), static_cast<int>(corner.y)), *c.position) << c.name;
        }
    }
    if (IsWindowFullscreen()) {
        ToggleFullscreen();
    }
    SetWindowSize(900, 600);
}

TEST_F(Startup, EveryResolutionOptionFitsTheWindowedMode) {
    init_config();
    tc::SetMonitorSize(1920, 1080);
    // On 1920 x 1080 in windowed mode, each offered size opens at exactly that size and not
    // fullscreen.
    ini["Graphics"]["DisplayMode"] = static_cast<int>(WINDOWED);
    for (const auto& [width, height] : RESOLUTION_OPTIONS) {
        *WINDOW_WIDTH = width;
        *WINDOW_HEIGHT = height;
        update_window();
        EXPECT_EQ(GetScreenWidth(), width);
        EXPECT_EQ(GetScreenHeight(), height);
        EXPECT_FALSE(IsWindowFullscreen());
    }
    SetWindowSize(900, 600);
}

TEST_F(Startup, WindowSizesNoWindowCanHaveStartAtTheDefaultAndAreSavedSound) {
    // 100000 is out of range for both sides. Each side prints its own line and takes its default
    // before the window opens.
    write_file("settings.ini", "[Graphics]\nScreenWidth=100000\nScreenHeight=100000\n");
    ::testing::internal::CaptureStdout();
    init_config();
    update_window();
    const std::string printed = ::testing::internal::GetCapturedStdout();

    EXPECT_NE(printed.find("settings.ini: [Graphics] ScreenWidth=100000 is not a value it can hold; using 900\n"),
              std::string::npos);
    EXPECT_NE(printed.find("settings.ini: [Graphics] ScreenHeight=100000 is not a value it can hold; using 600\n"),
              std::string::npos);
    EXPECT_EQ(GetScreenWidth(), 900);
    EXPECT_EQ(GetScreenHeight(), 600);
    // A frame is drawn at the default size before the save.
    BeginDrawing();
    ClearBackground(BLACK);
    EndDrawing();
    save_config();
    EXPECT_NE(read_file("settings.ini").find("ScreenWidth=900\nScreenHeight=600\n"), std::string::npos);
}

// What stands where a file is expected, and the reason the line gives.
struct UnreadableCase {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* problem;
};

// Folders, pipes and links to devices count as not regular files. A file of MAX_SMALL_FILE_BYTES +
// 1 bytes is too large.
const std::vector<UnreadableCase> UNREADABLE_CASES = {
    {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
    {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
    {"a link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "not a regular file"},
    {"a link to /dev/urandom",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/urandom", path); }, "not a regular file"},
    {"a file over 1 MB",
     [](const std::string& path) { write_file(path, std::string(MAX_SMALL_FILE_BYTES + 1, ';')); },
     "larger than 1 MB"},
};

// The kind of thing at `path` and, for a regular file, its bytes.
std::string what_stands_at(const std::string& path) {
    // symlink_status does not follow a link, so a link is described by its target and never read
    // through.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path);
    if (status.type() == std::filesystem::file_type::symlink) {
        return "link to " + std::filesystem::read_symlink(path).string();
    }
    if (status.type() == std::filesystem::file_type::regular) {
        return read_file(path);
    }
    // A folder or pipe is described by its file_type number, which is enough to see it is still
    // there.
    return std::to_string(static_cast<int>(status.type()));
}

// The text is found inside the printed output, so it lacks the warning_line framing.
std::string unreadable_line(const std::string& file, const std::string& problem) {
    return file + " cannot be read (" + problem +
           "): it is left as it is, and the changes of this run will not be kept\n";
}

TEST_F(Startup, ASettingsFileThatCannotBeReadGivesTheDefaultsAndIsLeftAlone) {
    for (const UnreadableCase& c : UNREADABLE_CASES) {
        SCOPED_TRACE(c.name);
        // remove_all also clears the folder a previous case made at this path.
        std::filesystem::remove_all("settings.ini");
        std::filesystem::remove_all("kalvora.sav");
        c.make("settings.ini");
        const std::string before = what_stands_at("settings.ini");
        reset_settings();
        ::testing::internal::CaptureStdout();
        init_config();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_NE(printed.find(unreadable_line("settings.ini", c.problem)), std::string::npos) << printed;
        // The store falls back to the defaults: width 900, Volume 0.15, KEY_SPACE for
        // Controller_0's jump.
        EXPECT_EQ(*WINDOW_WIDTH, 900);
        EXPECT_EQ(std::get<float>(ini["Audio"]["Volume"]), 0.15f);
        EXPECT_EQ(Controller_0.keyboardBinds[Controller::JUMP], KEY_SPACE);
        save_config();
        // Saving leaves whatever stands at the path untouched.
        EXPECT_EQ(what_stands_at("settings.ini"), before);
        EXPECT_FALSE(file_exists("kalvora.sav")) << "only a first start makes the records file";
    }
}

// A default settings file is written, so only the records file is the unreadable one.
TEST_F(Startup, ARecordsFileThatCannotBeReadKeepsTheRecordsAndIsLeftAlone) {
    write_file("settings.ini", DEFAULT_SETTINGS_TEXT);
    for (const UnreadableCase& c : UNREADABLE_CASES) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("kalvora.sav");
        c.make("kalvora.sav");
        const std::string before = what_stands_at("kalvora.sav");
        fill_records(0);
        ::testing::internal::CaptureStdout();
        init_config();
        const std::string printed = ::testing::internal::GetCapturedStdout();

        EXPECT_NE(printed.find(unreadable_line("kalvora.sav", c.problem)), std::string::npos) << printed;
        // Reading leaves the record at 0. A later save leaves the thing at the path untouched and
        // the settings file unchanged.
        EXPECT_EQ(P1_TOTAL_PTS[0], 0);
        P1_TOTAL_PTS[0] = 500;
        save_sav();
        EXPECT_EQ(what_stands_at("kalvora.sav"), before);
        EXPECT_EQ(read_file("settings.ini"), DEFAULT_SETTINGS_TEXT);
    }
}

// The id of a process that has ended.
pid_t ended_process() {
    // The child is spawned and reaped, so its id names a process that has ended.
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program, nullptr, nullptr, argv, nullptr), 0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(Startup, TemporaryFilesOfEndedSavesAreRemoved) {
    const std::string gone = std::to_string(ended_process());
    // The parent of the test process is still running, so its id stands for a save under way.
    const std::string running = std::to_string(getppid());
    const std::vector<std::string> stale = {
        "settings.ini.tmp-" + gone + "-123",
        "kalvora.sav.tmp-" + gone + "-4294967295",
        "kalvora.sav.old.tmp-" + gone + "-7",
    };
    const std::vector<std::string> kept = {
        "settings.ini.tmp-" + running + "-123",  // a save under way in a running process
        "settings.ini.tmp-" + gone,              // not a name the saves make
        "settings.ini.tmp-" + gone + "-12x",
        "settings.ini.tmp-x" + gone + "-12",
        "notes.ini.tmp-" + gone + "-1",
        "settings.ini.tmp-" + gone + "-5-folder",
    };
    for (const std::string& name : stale) {
        write_file(name, "half a save");
    }
    for (const std::string& name : kept) {
        write_file(name, "someone else's");
    }
    std::filesystem::create_directory("settings.ini.tmp-" + gone + "-99");
    std::filesystem::create_symlink("kalvora.sav", "kalvora.sav.tmp-" + gone + "-98");
    write_file("settings.ini", DEFAULT_SETTINGS_TEXT);
    init_config();

    for (const std::string& name : stale) {
        EXPECT_FALSE(file_exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(file_exists(name)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory("settings.ini.tmp-" + gone + "-99")) << "only regular files go";
    EXPECT_TRUE(std::filesystem::is_symlink("kalvora.sav.tmp-" + gone + "-98")) << "only regular files go";
}

}  // namespace
