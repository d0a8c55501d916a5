/*
 * Builds the lines that tell the player about the settings and records files; each report goes
 * through tell_player, which logs it with raylib at warning level.
 */
#include "FileNotices.h"

#include "raylib.h"

void tell_player(const std::string& line) {
    // The line is passed as the argument to "%s", so any '%' in a path prints as it is.
    TraceLog(LOG_WARNING, "%s", line.c_str());
}

void report_unreadable(const std::string& path, const std::string& problem) {
    tell_player(path + " cannot be read (" + problem +
                "): it is left as it is, and the changes of this run will not be kept");
}

void report_copied_aside(const std::string& path, int damagedLine, const std::string& copy) {
    tell_player(path + " was damaged at line " + std::to_string(damagedLine) + ": what it held is kept in " +
                copy + ", and " + path + " is written anew");
}

void report_unsaved(const std::string& path) {
    tell_player(path + " could not be saved: the changes of this run will not be kept");
}
