// Reading the settings and records files whole, from regular files only, so
// that a pipe, a device or a huge file in their place never blocks or floods
// the start.
#ifndef KALVORA_STORAGE_SMALLFILEREAD_H
#define KALVORA_STORAGE_SMALLFILEREAD_H

#include <cstddef>
#include <string>

// Far more than either file ever holds.
constexpr std::size_t MAX_SMALL_FILE_BYTES = 1 << 20;

struct SmallFile {
    enum Status { MISSING, UNREADABLE, READ };

    Status status = MISSING;
    std::string text;     // the whole file, when READ
    std::string problem;  // why it could not be read, when UNREADABLE
};

// The bytes of the regular file at `path` (a link is followed), if it holds
// at most MAX_SMALL_FILE_BYTES.
SmallFile read_small_file(const std::string& path);

#endif  // KALVORA_STORAGE_SMALLFILEREAD_H
