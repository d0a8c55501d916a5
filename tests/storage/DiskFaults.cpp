#include "DiskFaults.h"

#include <cerrno>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

DiskFault activeFault = DiskFault::NONE;

}  // namespace

FailingDisk::FailingDisk(DiskFault fault) { activeFault = fault; }

FailingDisk::~FailingDisk() { activeFault = DiskFault::NONE; }

// Takes the C library's place in this program; the real call is made
// straight to the kernel.
extern "C" int fsync(int fd) {
    struct stat status {};
    if (activeFault != DiskFault::NONE && ::fstat(fd, &status) == 0) {
        const DiskFault fault = S_ISDIR(status.st_mode) ? DiskFault::FOLDER_SYNC : DiskFault::FILE_SYNC;
        if (fault == activeFault) {
            errno = EIO;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
