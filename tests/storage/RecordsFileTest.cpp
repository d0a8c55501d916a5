// The records file: its text, how loose or damaged files are read, and when
// reading repairs the file by writing it again.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DiskFaults.h"
#include "StorageTestSupport.h"
#include "storage/settings.h"

namespace {

using Lists = std::array<std::array<int, 4>, 6>;

const char* const KEYS[6] = {"P1_TOTAL_PTS", "P1_TOTAL_SEC", "P1_HAS_PASSED",
                             "P2_TOTAL_PTS", "P2_TOTAL_SEC", "P2_HAS_PASSED"};

Lists current_lists() {
    return {P1_TOTAL_PTS, P1_TOTAL_SEC, P1_HAS_PASSED, P2_TOTAL_PTS, P2_TOTAL_SEC, P2_HAS_PASSED};
}

// The records file that holds `lists`.
std::string records_text(const Lists& lists) {
    std::ostringstream text;
    for (int level = 0; level < 4; ++level) {
        text << "[Mountain " << level + 1 << "]\n";
        for (int field = 0; field < 6; ++field) {
            text << KEYS[field] << '=' << lists[field][level] << '\n';
        }
    }
    return text.str();
}

struct Change {
    int field;
    int level;
    int value;
};

// The lists as they stand before reading (every record 7), with `changes`.
Lists lists_with(const std::vector<Change>& changes) {
    Lists lists;
    for (auto& list : lists) {
        list.fill(7);
    }
    for (const Change& change : changes) {
        lists[change.field][change.level] = change.value;
    }
    return lists;
}

const char* const MOUNTAIN_1 = "[Mountain 1]\nP1_TOTAL_PTS=100\nP1_TOTAL_SEC=61\nP1_HAS_PASSED=1\n"
                               "P2_TOTAL_PTS=200\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=2\n";
const std::vector<Change> MOUNTAIN_1_READ = {{0, 0, 100}, {1, 0, 61}, {2, 0, 1}, {3, 0, 200}, {4, 0, 0}, {5, 0, 2}};

std::vector<Change> plus(std::vector<Change> changes, const std::vector<Change>& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

struct RecordsCase {
    const char* name;
    std::string text;
    std::vector<Change> read;
    bool rewritten;
};

const std::vector<RecordsCase> RECORDS_CASES = {
    {"well-formed file", records_text(lists_with({{0, 3, 9}, {5, 2, 2}})), {{0, 3, 9}, {5, 2, 2}}, false},
    {"loose formatting",
     "\n; comment\n[Mountain 1]\n   P1_TOTAL_PTS=   12abc\nnot a key\n\nP1_TOTAL_SEC=\nP1_TOTAL_SEC=5\n",
     {{0, 0, 12}, {1, 0, 5}}, false},
    {"key out of order stops and repairs",
     std::string(MOUNTAIN_1) + "[Mountain 2]\nP1_TOTAL_SEC=3\nP1_TOTAL_PTS=4\n[Mountain 3]\nP1_TOTAL_PTS=5\n",
     MOUNTAIN_1_READ, true},
    {"further P2_HAS_PASSED overwrites", std::string(MOUNTAIN_1) + "P2_HAS_PASSED=0\n",
     plus(MOUNTAIN_1_READ, {{5, 0, 0}}), false},
    {"further other key repairs", std::string(MOUNTAIN_1) + "P1_TOTAL_PTS=5\n[Mountain 2]\nP1_TOTAL_PTS=6\n",
     MOUNTAIN_1_READ, true},
    {"keys before the first header belong to level 1", "P1_TOTAL_PTS=40\nP1_TOTAL_SEC=41\n", {{0, 0, 40}, {1, 0, 41}},
     false},
    {"another word before the number", "[Level 2]\nP1_TOTAL_PTS=8\n", {{0, 1, 8}}, false},
    {"header number 0 is ignored", "[Mountain 0]\nP1_TOTAL_PTS=8\nBOGUS=1\n[Mountain 4]\nP1_TOTAL_PTS=9\n",
     {{0, 3, 9}}, false},
    {"header number 5 is ignored", "[Mountain 5]\nP1_TOTAL_PTS=8\n", {}, false},
    {"negative header number is ignored", "[Mountain -1]\nP1_TOTAL_PTS=8\n", {}, false},
    {"header without a number is ignored", "[Mountain x]\nP1_TOTAL_PTS=8\n[Mountain 2]\nP1_TOTAL_PTS=9\n",
     {{0, 1, 9}}, false},
    {"header without a blank is ignored", "[Mountain3]\nP1_TOTAL_PTS=8\n", {}, false},
    {"header number too large is ignored", "[Mountain 99999999999]\nP1_TOTAL_PTS=8\n", {}, false},
    {"header number with text after it", "[Mountain 3rd]\nP1_TOTAL_PTS=8\n", {{0, 2, 8}}, false},
    {"non-number keeps the record and reading goes on", "[Mountain 2]\nP1_TOTAL_PTS=abc\nP1_TOTAL_SEC=3\n",
     {{1, 1, 3}}, false},
    {"value too large keeps the record", "[Mountain 2]\nP1_TOTAL_PTS=99999999999\nP1_TOTAL_SEC=3\n", {{1, 1, 3}},
     false},
    {"CR LF lines", "[Mountain 2]\r\nP1_TOTAL_PTS=11\r\nP1_TOTAL_SEC=12\r\n", {{0, 1, 11}, {1, 1, 12}}, false},
    {"key with a blank before = repairs", "[Mountain 1]\nP1_TOTAL_PTS =1\n", {}, true},
};

class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override { fill_records(7); }
    void TearDown() override { fill_records(0); }

    TempFolder folder;
};

TEST_F(RecordsFile, EmptyRecordsAreWrittenLineForLine) {
    fill_records(0);
    save_sav();

    std::string expected;
    for (const char* number : {"1", "2", "3", "4"}) {
        expected += std::string("[Mountain ") + number + "]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\n" +
                    "P2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n";
    }
    EXPECT_EQ(read_file("kalvora.sav"), expected);
    EXPECT_EQ(folder_files(), std::vector<std::string>{"kalvora.sav"}) << "no temporary file is left";
}

TEST_F(RecordsFile, BackupHoldsTheSameTextAsTheRecordsFile) {
    P2_TOTAL_SEC[1] = 345;
    save_sav();
    backup_sav();

    EXPECT_EQ(read_file("kalvora.sav.old"), read_file("kalvora.sav"));
    EXPECT_EQ(read_file("kalvora.sav"), records_text(current_lists()));
}

TEST_F(RecordsFile, FilesAreReadAndRepairedAsTheyAre) {
    for (const RecordsCase& c : RECORDS_CASES) {
        fill_records(7);
        write_file("kalvora.sav", c.text);
        init_sav();

        const Lists expected = lists_with(c.read);
        EXPECT_EQ(current_lists(), expected) << c.name;
        EXPECT_EQ(read_file("kalvora.sav"), c.rewritten ? records_text(expected) : c.text) << c.name;
    }
}

TEST_F(RecordsFile, MissingFileLeavesRecordsAndCreatesNothing) {
    init_sav();

    EXPECT_EQ(current_lists(), lists_with({}));
    EXPECT_FALSE(file_exists("kalvora.sav"));
}

}  // namespace

namespace {

// A whole records file with a key misspelt in its second section.
std::string misspelt_records() {
    std::string text = records_text(lists_with({{0, 0, 100}, {0, 1, 300}, {3, 2, 50}}));
    const std::size_t second = text.find("[Mountain 2]");
    return text.replace(text.find("P1_TOTAL_PTS", second), 12, "P1_TOTAL_PTZ");
}

std::string copy_line(const std::string& copy) {
    return "kalvora.sav was damaged: what it held is kept in " + copy + ", and kalvora.sav is written anew\n";
}

std::string init_sav_printing() {
    ::testing::internal::CaptureStdout();
    init_sav();
    return ::testing::internal::GetCapturedStdout();
}

TEST_F(RecordsFile, ADamagedFileIsCopiedAsideBeforeItIsRewritten) {
    struct Case {
        const char* name;
        std::string before;
        std::string copy;  // empty: the file reads clean and stays as it is
        Lists read;
    };
    const std::string clean = records_text(lists_with({{1, 3, 45}}));
    const Case cases[] = {
        {"a misspelt key", misspelt_records(), "kalvora.sav.damaged", lists_with({{0, 0, 100}})},
        {"bytes of another file", std::string("\x89PNG\r\n\x1a\n\0\0=\xff\n", 13), "kalvora.sav.damaged-2",
         lists_with({})},
        {"a clean file", clean, "", lists_with({{1, 3, 45}})},
        {"the misspelt key again", misspelt_records(), "kalvora.sav.damaged-3", lists_with({{0, 0, 100}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_records(7);
        write_file("kalvora.sav", c.before);
        const std::string printed = init_sav_printing();

        EXPECT_EQ(current_lists(), c.read);
        EXPECT_EQ(printed, c.copy.empty() ? "" : copy_line(c.copy));
        EXPECT_EQ(read_file("kalvora.sav"), c.copy.empty() ? c.before : records_text(c.read));
        if (!c.copy.empty()) {
            EXPECT_EQ(read_file(c.copy), c.before);
        }
    }
    EXPECT_EQ(read_file("kalvora.sav.damaged"), misspelt_records()) << "an earlier copy is never overwritten";
    EXPECT_FALSE(file_exists("kalvora.sav.old"));
}

TEST_F(RecordsFile, ADamagedFileThatCannotBeCopiedIsLeftAsItIs) {
    write_file("kalvora.sav", misspelt_records());
    std::string printed;
    {
        const FailingDisk disk(DiskFault::FILE_SYNC);
        printed = init_sav_printing();
    }
    EXPECT_EQ(printed,
              "kalvora.sav cannot be read (damaged, and no copy of it could be made): it is left as it is, and the "
              "changes of this run will not be kept\n");
    ::testing::internal::CaptureStdout();
    save_sav();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(read_file("kalvora.sav"), misspelt_records());
    EXPECT_EQ(folder_files(), std::vector<std::string>{"kalvora.sav"});
    std::filesystem::remove("kalvora.sav");
    init_sav();  // no file: the next test may save again
}

TEST_F(RecordsFile, ARecordsFileThatCannotBeSavedIsNamed) {
    write_file("kalvora.sav", records_text(lists_with({})));
    std::filesystem::permissions("kalvora.sav", std::filesystem::perms::owner_read);
    EXPECT_EQ(init_sav_printing(), "");

    P1_TOTAL_PTS[2] = 900;
    ::testing::internal::CaptureStdout();
    save_sav();
    backup_sav();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "kalvora.sav could not be saved: the changes of this run will not be kept\n");
    EXPECT_EQ(read_file("kalvora.sav"), records_text(lists_with({})));
    EXPECT_TRUE(file_exists("kalvora.sav.old")) << "the backup is a file of its own";
}

}  // namespace
