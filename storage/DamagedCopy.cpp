/*
 * Saves bytes into a new file beside a path, under the first free name out of up to 100 tries.
 * keep_damaged_copy takes each name from copy_name, creates it only where nothing stands yet, and
 * has write_all write and fsync it. A copy not written whole is removed, so only a full copy is
 * ever named.
 */
#include "DamagedCopy.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int COPY_NAME_ATTEMPTS = 100;

std::string copy_name(const std::string& path, int attempt) {
    const std::string name = path + ".damaged";
    // Attempt 1 gives "x.damaged", attempt 3 gives "x.damaged-3".
    return attempt == 1 ? name : name + "-" + std::to_string(attempt);
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes counts as a failure, so the loop cannot spin.
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(done);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

std::optional<std::string> keep_damaged_copy(const std::string& path, const std::string& bytes) {
    for (int attempt = 1; attempt <= COPY_NAME_ATTEMPTS; ++attempt) {
        const std::string name = copy_name(path, attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            return std::nullopt;
        }
        const bool kept = write_all(fd, bytes);
        ::close(fd);
        if (!kept) {
            ::unlink(name.c_str());
            return std::nullopt;
        }
        return name;
    }
    return std::nullopt;
}
