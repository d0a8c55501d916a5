/*
 * Opens a path without blocking, checks that what was opened is a regular file, and reads it into
 * a string of at most MAX_SMALL_FILE_BYTES; read_small_file owns the descriptor and closes it
 * after read_open_file returns.
 */
#include "SmallFileRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SmallFile unreadable(const std::string& problem) {
    return SmallFile{SmallFile::UNREADABLE, "", problem};
}

// Reads up to one byte past the limit, to tell a file that grew too large.
SmallFile read_open_file(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return unreadable(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return unreadable("not a regular file");
    }
    // A file of exactly MAX_SMALL_FILE_BYTES stops at end of file with length at the limit; one
    // byte more fills the buffer and is refused.
    std::string text(MAX_SMALL_FILE_BYTES + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = ::read(fd, &text[length], text.size() - length);
        // A read cut short by a signal is retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return unreadable(std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    if (length > MAX_SMALL_FILE_BYTES) {
        return unreadable("larger than 1 MB");
    }
    text.resize(length);
    return SmallFile{SmallFile::READ, text, ""};
}

}  // namespace

SmallFile read_small_file(const std::string& path) {
    // Not blocking: opening a pipe with no writer would wait forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file gives the default SmallFile, status MISSING, with no problem text.
        return errno == ENOENT ? SmallFile{} : unreadable(std::strerror(errno));
    }
    SmallFile file = read_open_file(fd);
    ::close(fd);
    return file;
}
