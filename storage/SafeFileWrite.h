// Replacing a file so that a crash or power cut during the write leaves
// either the old file or the new one, whole.
#ifndef KALVORA_STORAGE_SAFEFILEWRITE_H
#define KALVORA_STORAGE_SAFEFILEWRITE_H

#include <fstream>
#include <functional>
#include <string>

// Writes the content to a new temporary file of its own beside `path` (text
// mode), flushes it to disk and renames it over `path`. A `path` that is a
// symbolic link is saved through to its target; the file keeps its mode. A
// file whose permissions forbid writing, or that is not a plain file, is left
// as it is. On any failure `path` is left as it was and false is returned;
// false also when the folder could not be flushed after the rename.
bool replace_file(const std::string& path, const std::function<void(std::ofstream&)>& writeContent);

// Removes the temporary files that saves of `path` by processes no longer
// running left beside it (a kill during a save): only regular files named
// as replace_file names them.
void remove_stale_temporaries(const std::string& path);

#endif  // KALVORA_STORAGE_SAFEFILEWRITE_H
