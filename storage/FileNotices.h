// The lines that tell the player what became of the settings and records
// files when they could not be read or kept.
#ifndef KALVORA_STORAGE_FILENOTICES_H
#define KALVORA_STORAGE_FILENOTICES_H

#include <string>

// The file stood there but could not be read, and why; it is left as it is.
void report_unreadable(const std::string& path, const std::string& problem);
// The file was damaged: its bytes went to `copy` before it is written anew.
void report_copied_aside(const std::string& path, const std::string& copy);
// A save of the file failed.
void report_unsaved(const std::string& path);

#endif  // KALVORA_STORAGE_FILENOTICES_H
