// Helpers shared by the tests of the settings and records files and of what
// reads them: a scratch folder to work in, whole-file reads and writes, and
// resetting the global settings and records.
#ifndef KALVORA_TESTS_STORAGE_STORAGETESTSUPPORT_H
#define KALVORA_TESTS_STORAGE_STORAGETESTSUPPORT_H

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder. The working directory
// moves into it for the object's lifetime; then it returns and the folder goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

std::string read_file(const std::string& name);
void write_file(const std::string& name, const std::string& content);
bool file_exists(const std::string& name);
// The names in the working directory, sorted.
std::vector<std::string> folder_files();

// `text` as the program prints a warning: its own line, after "WARNING: ".
std::string warning_line(const std::string& text);
// The lines of `printed` that name the settings or records file.
std::vector<std::string> file_lines(const std::string& printed);

// Every setting back to the int 0, as if the store had never been filled.
void reset_settings();
// Every record of every list set to `value`.
void fill_records(int value);

// Opens the window once per test program (start-up may already have).
void open_window();
// One frame, so that scripted input reaches the queries.
void next_frame();

// The settings file that the defaults make, line for line.
extern const char* const DEFAULT_SETTINGS_TEXT;

#endif  // KALVORA_TESTS_STORAGE_STORAGETESTSUPPORT_H
