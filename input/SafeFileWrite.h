// Replacing a file so that a crash or power cut during the write leaves
// either the old file or the new one, whole.
#ifndef KALVORA_INPUT_SAFEFILEWRITE_H
#define KALVORA_INPUT_SAFEFILEWRITE_H

#include <fstream>
#include <functional>
#include <string>

// Writes the content to a temporary file beside `path` (text mode), flushes
// it to disk and renames it over `path`. On any failure `path` is left as it
// was and false is returned.
bool replace_file(const std::string& path, const std::function<void(std::ofstream&)>& writeContent);

#endif  // KALVORA_INPUT_SAFEFILEWRITE_H
