#include "SafeFileWrite.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MAX_LINKS = 40;              // as many as the system follows in a path
constexpr int TEMPORARY_NAME_ATTEMPTS = 100;

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The file a path names once every symbolic link at its end is followed, so
// that a save through a link replaces the link's target and keeps the link.
// A path that does not exist yet names itself.
bool follow_links(const std::string& path, std::string& target) {
    target = path;
    for (int hop = 0; hop < MAX_LINKS; ++hop) {
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISLNK(status.st_mode)) {
            return true;
        }
        std::vector<char> link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) {
            return false;
        }
        const std::string next(link.data(), static_cast<std::size_t>(length));
        target = next.front() == '/' || folder_of(target) == "." ? next : folder_of(target) + next;
    }
    return false;
}

// The mode of the file being replaced, or none when there is no file yet.
// False when it must be left as it is: not a plain file, or a file whose own
// permissions say it is not to be written.
bool existing_mode(const std::string& target, std::optional<mode_t>& mode) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    mode = status.st_mode & 07777;
    const bool writable = (*mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(target.c_str(), W_OK) == 0;
    return S_ISREG(status.st_mode) && writable;
}

// What every temporary file of `target` begins with; the writer's process id
// and a random number follow, with a '-' between.
std::string temporary_prefix(const std::string& target) {
    return target + ".tmp-";
}

// A new file beside the target with a name no one else has, created only if
// nothing stands there yet, a link included.
int create_temporary(const std::string& target, mode_t mode, std::string& temporary) {
    std::random_device source;
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        temporary = temporary_prefix(target) + std::to_string(::getpid()) + "-" + std::to_string(source());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes through the descriptor's own file: reopening it by its name could
// land on whatever someone put there meanwhile.
bool write_through(int fd, const std::function<void(std::ofstream&)>& writeContent) {
    std::ofstream file("/proc/self/fd/" + std::to_string(fd), std::ios::out | std::ios::trunc);
    if (!file.is_open()) {
        return false;
    }
    writeContent(file);
    file.flush();
    const bool written = file.good();
    file.close();
    return written && !file.fail();
}

// Forces a folder's entries onto the disk, so that a rename survives a
// power cut.
bool sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool all_digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The process id in a temporary file's name after the prefix, or nothing when
// the name is not one this writer makes.
std::optional<pid_t> writer_of(const std::string& suffix) {
    constexpr std::size_t PID_DIGITS = 9;  // more than any process id has
    const std::size_t dash = suffix.find('-');
    const std::string pid = suffix.substr(0, dash);
    const std::string number = dash == std::string::npos ? "" : suffix.substr(dash + 1);
    if (!all_digits(pid) || pid.size() > PID_DIGITS || !all_digits(number)) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(pid));
}

// This process has no save under way while it looks, so its own id counts
// as gone too: the name was left by an earlier process with the same id.
bool process_gone(pid_t pid) {
    return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
}

void remove_if_stale(const std::filesystem::directory_entry& entry, const std::string& prefix) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return;
    }
    const std::optional<pid_t> writer = writer_of(name.substr(prefix.size()));
    std::error_code error;
    if (writer && process_gone(*writer) &&
        entry.symlink_status(error).type() == std::filesystem::file_type::regular) {
        ::unlink(entry.path().c_str());
    }
}

}  // namespace

void remove_stale_temporaries(const std::string& path) {
    const std::string prefix = temporary_prefix(std::filesystem::path(path).filename().string());
    std::error_code error;
    std::filesystem::directory_iterator entry(folder_of(path), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        remove_if_stale(*entry, prefix);
    }
}

bool replace_file(const std::string& path, const std::function<void(std::ofstream&)>& writeContent) {
    std::string target;
    std::optional<mode_t> mode;
    if (!follow_links(path, target) || !existing_mode(target, mode)) {
        return false;
    }
    std::string temporary;
    // A new file gets the usual mode less the umask; a replaced one keeps its
    // own exactly.
    const int fd = create_temporary(target, mode.value_or(0666), temporary);
    if (fd < 0) {
        return false;
    }
    const bool replaced =
        (!mode || ::fchmod(fd, *mode) == 0) && write_through(fd, writeContent) && ::fsync(fd) == 0;
    ::close(fd);
    if (!replaced || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return sync_folder(folder_of(target));
}
