// Writing the settings and records files never destroys the file it replaces
// when the write fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "settings.h"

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

TEST(FileReplacement, FailedWriteLeavesTheOldFileWhole) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        const std::string old = "old content that must survive\n";
        write_file(writer.file, old);
        // The temporary file cannot be made where a folder stands in its way.
        std::filesystem::create_directories(std::string(writer.file) + ".tmp/blocker");

        writer.write();

        EXPECT_EQ(read_file(writer.file), old) << writer.file;
    }
}

TEST(FileReplacement, LeftoverTemporaryFileIsReplacedToo) {
    default_config();
    for (const WriterCase& writer : WRITERS) {
        TempFolder folder;
        write_file(std::string(writer.file) + ".tmp", "half-written\n");
        write_file(writer.file, "old\n");

        writer.write();

        EXPECT_NE(read_file(writer.file), "old\n") << writer.file;
        EXPECT_EQ(read_file(writer.file).find("half-written"), std::string::npos) << writer.file;
        EXPECT_FALSE(file_exists(std::string(writer.file) + ".tmp")) << writer.file;
    }
}

}  // namespace
