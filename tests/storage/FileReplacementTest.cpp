// Writing the settings and records files never destroys the file it replaces
// when the write fails, never writes where a planted link points, saves
// through a link to its target and leaves a read-only file alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "DiskFaults.h"
#include "StorageTestSupport.h"
#include "storage/SafeFileWrite.h"
#include "storage/settings.h"

namespace {

struct WriterCase {
    const char* file;
    std::function<void()> write;
};

const std::vector<WriterCase> WRITERS = {
    {"settings.ini", save_config},
    {"kalvora.sav", save_sav},
    {"kalvora.sav.old", backup_sav},
};

mode_t mode_of(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

void write_text(std::ofstream& file, const std::string& text) { file << text; }

TEST(FileReplacement, FailedWriteLeavesTheOldFileWhole) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        const std::string old = "old content that must survive\n";
        write_file(writer.file, old);
        {
            // The new content never reaches the disk.
            const FailingDisk disk(DiskFault::FILE_SYNC);
            writer.write();
        }

        EXPECT_EQ(read_file(writer.file), old) << writer.file;
        EXPECT_EQ(folder_files(), std::vector<std::string>{writer.file}) << "a temporary file was left behind";
    }
}

TEST(FileReplacement, LeftoverTemporaryFileNeitherBlocksNorGetsIn) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        write_file(std::string(writer.file) + ".tmp", "half-written\n");
        write_file(writer.file, "old\n");

        writer.write();

        EXPECT_NE(read_file(writer.file), "old\n") << writer.file;
        EXPECT_EQ(read_file(writer.file).find("half-written"), std::string::npos) << writer.file;
        // Someone else's file, perhaps another program's save under way.
        EXPECT_EQ(read_file(std::string(writer.file) + ".tmp"), "half-written\n") << writer.file;
    }
}

// A link planted where the temporary file used to be made must not lead the
// save to overwrite what it points at.
TEST(FileReplacement, PlantedTemporaryLinkIsNotFollowed) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        write_file("victim", "precious\n");
        std::filesystem::create_symlink("victim", std::string(writer.file) + ".tmp");

        writer.write();

        EXPECT_EQ(read_file("victim"), "precious\n") << writer.file;
        EXPECT_FALSE(std::filesystem::is_symlink(writer.file)) << writer.file;
        EXPECT_NE(read_file(writer.file).find("=0\n"), std::string::npos) << writer.file;
    }
}

// A save through a link lands in the link's target and the link stays.
TEST(FileReplacement, LinkAsTheFileIsSavedThroughToItsTarget) {
    default_config();
    const struct {
        const char* what;
        const char* target;  // written as the link's text
        const char* real;    // where the file is, from the test folder
    } links[] = {
        {"relative", "data/real", "data/real"},
        {"into a folder above", "../up/real", "../up/real"},
        {"absolute", "", "abs/real"},
        {"dangling", "data/new", "data/new"},
    };
    for (const WriterCase& writer : WRITERS) {
        for (const auto& link : links) {
            SCOPED_TRACE(std::string(writer.file) + ", " + link.what);
            TempFolder folder;
            std::filesystem::create_directories("sub/data");
            std::filesystem::create_directories("up");
            std::filesystem::create_directories("sub/abs");
            std::filesystem::current_path("sub");
            const std::string absolute = (std::filesystem::current_path() / link.real).string();
            const std::string target = *link.target != '\0' ? link.target : absolute;
            if (std::string(link.what) != "dangling") {
                write_file(link.real, "old\n");
                ::chmod(link.real, 0600);
            }
            std::filesystem::create_symlink(target, writer.file);

            writer.write();

            EXPECT_TRUE(std::filesystem::is_symlink(writer.file));
            EXPECT_EQ(std::filesystem::read_symlink(writer.file).string(), target);
            EXPECT_NE(read_file(link.real).find("=0\n"), std::string::npos);
            EXPECT_EQ(read_file(writer.file), read_file(link.real));
            if (std::string(link.what) != "dangling") {
                EXPECT_EQ(mode_of(link.real), 0600u) << "the target's mode changed";
            }
        }
    }
}

// A file whose own permissions forbid writing, or that is no plain file,
// is left as it is, even for a program that could override it.
TEST(FileReplacement, FileThatMustNotBeWrittenIsLeftAsItIs) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        write_file(writer.file, "read only\n");
        ::chmod(writer.file, 0444);

        writer.write();

        EXPECT_EQ(read_file(writer.file), "read only\n") << writer.file;
        EXPECT_EQ(mode_of(writer.file), 0444u) << writer.file;
        EXPECT_EQ(folder_files(), std::vector<std::string>{writer.file}) << writer.file;
    }
    TempFolder folder;
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    std::filesystem::create_symlink("pipe", "settings.ini");
    EXPECT_FALSE(replace_file("settings.ini", [](std::ofstream& file) { write_text(file, "x\n"); }));
    EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
    write_file("locked", "read only\n");
    ::chmod("locked", 0400);
    EXPECT_FALSE(replace_file("locked", [](std::ofstream& file) { write_text(file, "x\n"); }))
        << "a file left as it is is reported as not written";
}

TEST(FileReplacement, FailedDiskSyncsAreReported) {
    for (const DiskFault fault : {DiskFault::FILE_SYNC, DiskFault::FOLDER_SYNC}) {
        TempFolder folder;
        write_file("file", "old\n");
        const FailingDisk disk(fault);
        EXPECT_FALSE(replace_file("file", [](std::ofstream& file) { write_text(file, "new\n"); }));
    }
    TempFolder folder;
    EXPECT_TRUE(replace_file("file", [](std::ofstream& file) { write_text(file, "new\n"); }));
    EXPECT_EQ(read_file("file"), "new\n");
}

// Two savers writing into one folder at once: every read of the file sees
// one whole save or the other.
TEST(FileReplacement, ConcurrentSavesNeverTear) {
    TempFolder folder;
    const std::string first(64 * 1024, 'a');
    const std::string second(64 * 1024, 'b');
    write_file("shared", first);
    std::atomic<int> running{2};
    std::atomic<int> failed{0};
    std::vector<std::thread> savers;
    for (const std::string* content : {&first, &second}) {
        savers.emplace_back([&, content] {
            for (int i = 0; i < 150; ++i) {
                failed += !replace_file("shared", [&](std::ofstream& file) { write_text(file, *content); });
            }
            --running;
        });
    }
    int reads = 0;
    int torn = 0;
    while (running > 0) {
        const std::string seen = read_file("shared");
        ++reads;
        torn += seen != first && seen != second;
    }
    for (std::thread& saver : savers) saver.join();
    EXPECT_EQ(torn, 0) << "in " << reads << " reads";
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(folder_files(), std::vector<std::string>{"shared"});
}

}  // namespace
