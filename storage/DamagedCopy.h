// Keeping the bytes of a damaged file aside before it is written anew.
#ifndef KALVORA_STORAGE_DAMAGEDCOPY_H
#define KALVORA_STORAGE_DAMAGEDCOPY_H

#include <optional>
#include <string>

// Writes `bytes` to a new file beside `path`, named `path` + ".damaged", or
// ".damaged-2", ".damaged-3" ... when that is taken, so that no earlier copy
// is ever overwritten. The new file's name, or nothing when none could be
// written whole.
std::optional<std::string> keep_damaged_copy(const std::string& path, const std::string& bytes);

#endif  // KALVORA_STORAGE_DAMAGEDCOPY_H
