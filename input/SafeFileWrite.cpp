/*
 * Replaces a file whole. The content goes to "<path>.tmp", which is flushed, closed, forced to
 * disk with fsync and renamed over the target; the target's folder is then synced too.
 */
#include "SafeFileWrite.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Forces the file's (or folder's) data onto the disk.
bool sync_to_disk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "saves/a.ini" gives "saves/"; a bare name gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

}  // namespace

bool replace_file(const std::string& path, const std::function<void(std::ofstream&)>& writeContent) {
    const std::string temporary = path + ".tmp";
    std::ofstream file(temporary, std::ios::out | std::ios::trunc);
    if (!file.is_open()) {
        return false;
    }
    writeContent(file);
    file.flush();
    // Checked after the flush, so a failed write inside writeContent also stops the swap.
    bool replaced = file.good();
    file.close();
    replaced = replaced && !file.fail() && sync_to_disk(temporary) &&
               std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!replaced) {
        std::remove(temporary.c_str());
        return false;
    }
    // Makes the rename itself survive a power cut.
    sync_to_disk(folder_of(path));
    return true;
}
