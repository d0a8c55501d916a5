// The lines that tell the player what became of the settings and records
// files when they could not be read or kept.
#ifndef KALVORA_STORAGE_FILENOTICES_H
#define KALVORA_STORAGE_FILENOTICES_H

#include <string>

// One line on standard output, as a warning: the program shows only
// warnings and errors, and these lines are for the player to read.
void tell_player(const std::string& line);

// The file stood there but could not be read, and why; it is left as it is.
void report_unreadable(const std::string& path, const std::string& problem);
// The file was damaged from the line numbered `damagedLine` (the first is
// 1): its bytes went to `copy` before it is written anew.
void report_copied_aside(const std::string& path, int damagedLine, const std::string& copy);
// A save of the file failed.
void report_unsaved(const std::string& path);

#endif  // KALVORA_STORAGE_FILENOTICES_H
