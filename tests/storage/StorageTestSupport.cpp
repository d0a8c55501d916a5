/*
 * Helpers for storage tests: a scoped temporary working folder, whole-file reads and writes, a
 * listing of the current folder, and filters for printed output. They also reset the shared
 * settings table and score arrays, and open one window. While a TempFolder lives, the process
 * works inside it, so every relative name used by the other helpers resolves there.
 */
#include "StorageTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "raylib.h"
#include "storage/settings.h"

// mkdtemp replaces the XXXXXX suffix in place, so after the call the buffer holds the created
// path.
TempFolder::TempFolder() : previous(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kalvora-input-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    folder = pattern;
    std::filesystem::current_path(folder);
}

// Returns to the saved directory before deleting, and the error_code overload keeps a failed
// removal from throwing in the destructor.
TempFolder::~TempFolder() {
    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string read_file(const std::string& name) {
    std::ifstream file(name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void write_file(const std::string& name, const std::string& content) {
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    file << content;
}

bool file_exists(const std::string& name) {
    return std::filesystem::exists(name);
}

// Sorting makes the result independent of directory iteration order.
std::vector<std::string> folder_files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string warning_line(const std::string& text) {
    return "WARNING: " + text + "\n";
}

// getline strips the newline, so it is appended again to match strings built by warning_line.
std::vector<std::string> file_lines(const std::string& printed) {
    std::vector<std::string> lines;
    std::istringstream text(printed);
    for (std::string line; std::getline(text, line);) {
        if (line.find("settings.ini") != std::string::npos || line.find("kalvora.sav") != std::string::npos) {
            lines.push_back(line + "\n");
        }
    }
    return lines;
}

// Keys and sections stay in place; only their values become default SettingValue objects.
void reset_settings() {
    for (auto& section : ini) {
        for (auto& entry : section.second) {
            entry.second = SettingValue{};
        }
    }
}

void fill_records(int value) {
    for (auto* list : {&P1_TOTAL_PTS, &P1_TOTAL_SEC, &P1_HAS_PASSED, &P2_TOTAL_PTS, &P2_TOTAL_SEC, &P2_HAS_PASSED}) {
        list->fill(value);
    }
}

void open_window() {
    // A second call only logs a warning, so a window start-up opened stays.
    static bool opened = false;
    if (!opened) {
        InitWindow(900, 600, "(THE) KALVORA(S)");
        opened = true;
    }
}

// An empty begin and end pair advances one frame without drawing.
void next_frame() {
    BeginDrawing();
    EndDrawing();
}

// The raw string starts directly with the semicolon and ends with a newline after the last key.
const char* const DEFAULT_SETTINGS_TEXT = R"(; Probando probando...
[Game]
AdvancedAI=0
[Graphics]
OldFashioned=0
ScreenWidth=900
ScreenHeight=600
DisplayMode=0
FPSLimit=60
[Audio]
Volume=0.15
[Controller_0]
ControllerType=4
GP_Left=4
GP_Right=2
GP_Down=3
GP_Up=0
GP_Jump=7
GP_Attack=6
KB_Left=65
KB_Right=68
KB_Down=83
KB_Up=0
KB_Jump=32
KB_Attack=69
[Controller_1]
ControllerType=4
GP_Left=4
GP_Right=2
GP_Down=3
GP_Up=0
GP_Jump=7
GP_Attack=6
KB_Left=263
KB_Right=262
KB_Down=264
KB_Up=0
KB_Jump=346
KB_Attack=345
[Controller_2]
ControllerType=4
GP_Left=4
GP_Right=2
GP_Down=3
GP_Up=0
GP_Jump=7
GP_Attack=6
KB_Left=74
KB_Right=76
KB_Down=75
KB_Up=0
KB_Jump=79
KB_Attack=80
[Controller_3]
ControllerType=4
GP_Left=4
GP_Right=2
GP_Down=3
GP_Up=0
GP_Jump=7
GP_Attack=6
KB_Left=324
KB_Right=326
KB_Down=322
KB_Up=0
KB_Jump=327
KB_Attack=329
)";
