// A failing disk for the input tests: while a fault is set, this test
// program's fsync fails with EIO for files or for folders, as a dying disk's
// would. Everything else goes to the real disk.
#ifndef KALVORA_TESTS_STORAGE_DISKFAULTS_H
#define KALVORA_TESTS_STORAGE_DISKFAULTS_H

enum class DiskFault { NONE, FILE_SYNC, FOLDER_SYNC };

// Sets the fault for the object's lifetime.
class FailingDisk {
public:
    explicit FailingDisk(DiskFault fault);
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
};

#endif  // KALVORA_TESTS_STORAGE_DISKFAULTS_H
