#include "FileNotices.h"

#include <iostream>

namespace {

void say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

}  // namespace

void report_unreadable(const std::string& path, const std::string& problem) {
    say(path + " cannot be read (" + problem + "): it is left as it is, and the changes of this run will not be kept");
}

void report_copied_aside(const std::string& path, const std::string& copy) {
    say(path + " was damaged: what it held is kept in " + copy + ", and " + path + " is written anew");
}

void report_unsaved(const std::string& path) {
    say(path + " could not be saved: the changes of this run will not be kept");
}
