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

// KEYS and current_lists share one field order, 0 to 5. Change.field and the outer index of Lists
// both index into it, so entry 3 is always P2_TOTAL_PTS.
const char* const KEYS[6] = {"P1_TOTAL_PTS", "P1_TOTAL_SEC", "P1_HAS_PASSED",
                             "P2_TOTAL_PTS", "P2_TOTAL_SEC", "P2_HAS_PASSED"};

// Gathers the six global record lists into one Lists in KEYS order. One EXPECT_EQ then compares
// all 24 records, and a failure prints them all.
Lists current_lists() {
    return {P1_TOTAL_PTS, P1_TOTAL_SEC, P1_HAS_PASSED, P2_TOTAL_PTS, P2_TOTAL_SEC, P2_HAS_PASSED};
}

// The records file that holds `lists`.
std::string records_text(const Lists& lists) {
    std::ostringstream text;
    // The outer loop is the level, so the value written is lists[field][level], not
    // lists[level][field].
    for (int level = 0; level < 4; ++level) {
        text << "[Mountain " << level + 1 << "]\n";
        for (int field = 0; field < 6; ++field) {
            text << KEYS[field] << '=' << lists[field][level] << '\n';
        }
    }
    return text.str();
}

// `field` indexes KEYS (0 to 5). `level` is the mountain number minus one (0 to 3).
struct Change {
    int field;
    int level;
    int value;
};

// The lists as they stand before reading (every record 7), with `changes`.
Lists lists_with(const std::vector<Change>& changes) {
    // Every record starts at 7, the value SetUp gives the globals. A record that reading leaves
    // alone therefore shows as 7, which tells it apart from one the file set to 0.
    Lists lists;
    for (auto& list : lists) {
        list.fill(7);
    }
    // Changes apply in order, so a later change to the same record wins. The "a repeated section"
    // case relies on this when it appends {0, 0, 5} after CLEAN_READ.
    for (const Change& change : changes) {
        lists[change.field][change.level] = change.value;
    }
    return lists;
}

const char* const MOUNTAIN_1 = "[Mountain 1]\nP1_TOTAL_PTS=100\nP1_TOTAL_SEC=61\nP1_HAS_PASSED=1\n"
                               "P2_TOTAL_PTS=200\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=2\n";
// The six changes of MOUNTAIN_1, one per field, all at level 0.
const std::vector<Change> MOUNTAIN_1_READ = {{0, 0, 100}, {1, 0, 61}, {2, 0, 1}, {3, 0, 200}, {4, 0, 0}, {5, 0, 2}};

// `changes` is taken by value, so appending leaves the caller's vector alone. The appended entries
// come last and so win in lists_with.
std::vector<Change> plus(std::vector<Change> changes, const std::vector<Change>& more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
}

// A whole records file of the lists before reading (every record 7, with
// `changes`), its value of `field` at `level` written as `value`.
std::string records_with_value(const std::vector<Change>& changes, int field, int level,
                               const std::string& value) {
    std::string text = records_text(lists_with(changes));
    const std::string key = std::string(KEYS[field]) + "=";
    // The search starts at the section header, so the key is found inside that section and not
    // under an earlier mountain. For example, field 1 at level 2 finds "P1_TOTAL_SEC=" after
    // "[Mountain 3]".
    const std::size_t at = text.find(key, text.find("[Mountain " + std::to_string(level + 1) + "]"));
    const std::size_t end = text.find('\n', at);
    // Only the text between '=' and the line end is replaced. An empty `value` leaves the bare
    // "KEY=" line.
    return text.replace(at + key.size(), end - at - key.size(), value);
}

// Each '\n' becomes `end`, and every other byte is kept. With "\r" the file has no '\n' at all.
std::string with_line_ends(std::string text, const std::string& end) {
    std::string changed;
    for (char c : text) {
        changed += c == '\n' ? end : std::string(1, c);
    }
    return changed;
}

const std::string CLEAN = records_text(lists_with({{0, 1, 300}, {5, 0, 2}}));
const std::vector<Change> CLEAN_READ = {{0, 1, 300}, {5, 0, 2}};

// One records file to read. `read` lists only the changes to the all-7 lists that reading should
// make.
struct RecordsCase {
    const char* name;
    std::string text;
    std::vector<Change> read;
    int damagedLine;  // the first line not as the game writes it; 0 for a clean file
};

const std::vector<RecordsCase> RECORDS_CASES = {
    // Clean files stay as they are.
    {"the file as the game writes it", CLEAN, CLEAN_READ, 0},
    {"negative values the game may have written",
     records_text(lists_with({{0, 0, -20}, {3, 2, -1}})),
     {{0, 0, -20}, {3, 2, -1}},
     0},
    {"CR LF lines", with_line_ends(CLEAN, "\r\n"), CLEAN_READ, 0},
    {"CR-only lines", with_line_ends(CLEAN, "\r"), CLEAN_READ, 0},
    {"a byte-order mark", "\xEF\xBB\xBF" + CLEAN, CLEAN_READ, 0},
    {"blank lines", "\n[Mountain 2]\n\n  \nP1_TOTAL_PTS=11\nP1_TOTAL_SEC=12\n", {{0, 1, 11}, {1, 1, 12}}, 0},
    {"an empty file", "", {}, 0},
    {"a last line without its line end", "[Mountain 3]\nP1_TOTAL_PTS=8", {{0, 2, 8}}, 0},
    // Values the lists cannot take as they are.
    {"a value an int cannot hold", records_with_value({}, 0, 1, "3000000000"), {}, 9},
    {"a value of 20 digits", records_with_value({}, 3, 3, "12345678901234567890"), {}, 26},
    {"a value that is no number", records_with_value({}, 1, 2, "lots"), {}, 17},
    {"an empty value", records_with_value({}, 1, 2, ""), {}, 17},
    {"junk after the number", records_with_value({}, 0, 1, "100abc"), {{0, 1, 100}}, 9},
    {"a blank after the number", records_with_value({}, 0, 1, "100 "), {{0, 1, 100}}, 9},
    {"a plus sign", records_with_value({}, 0, 1, "+100"), {{0, 1, 100}}, 9},
    // Sections and keys the game does not write.
    {"a repeated section", CLEAN + "[Mountain 1]\nP1_TOTAL_PTS=5\n", plus(CLEAN_READ, {{0, 0, 5}}), 29},
    {"an unknown section", CLEAN + "[Bonus]\nP1_TOTAL_PTS=5\n", CLEAN_READ, 29},
    {"a fifth mountain", CLEAN + "[Mountain 5]\nP1_TOTAL_PTS=5\n", CLEAN_READ, 29},
    {"a binary tail", CLEAN + std::string("\x89PNG\r\n\x1a\n\0\0=\xff\n", 13), CLEAN_READ, 29},
    {"a repeated last key", std::string(MOUNTAIN_1) + "P2_HAS_PASSED=0\n", plus(MOUNTAIN_1_READ, {{5, 0, 0}}),
     8},
    {"a comment and loose lines",
     "\n; comment\n[Mountain 1]\n   P1_TOTAL_PTS=   12abc\nnot a key\n\nP1_TOTAL_SEC=\nP1_TOTAL_SEC=5\n",
     {{0, 0, 12}, {1, 0, 5}},
     2},
    {"keys before the first header belong to level 1",
     "P1_TOTAL_PTS=40\nP1_TOTAL_SEC=41\n",
     {{0, 0, 40}, {1, 0, 41}},
     1},
    {"another word before the number", "[Level 2]\nP1_TOTAL_PTS=8\n", {{0, 1, 8}}, 1},
    {"header number 0",
     "[Mountain 0]\nP1_TOTAL_PTS=8\nBOGUS=1\n[Mountain 4]\nP1_TOTAL_PTS=9\n",
     {{0, 3, 9}},
     1},
    {"negative header number", "[Mountain -1]\nP1_TOTAL_PTS=8\n", {}, 1},
    {"header without a number",
     "[Mountain x]\nP1_TOTAL_PTS=8\n[Mountain 2]\nP1_TOTAL_PTS=9\n",
     {{0, 1, 9}},
     1},
    {"header without a blank", "[Mountain3]\nP1_TOTAL_PTS=8\n", {}, 1},
    {"header number too large", "[Mountain 99999999999]\nP1_TOTAL_PTS=8\n", {}, 1},
    {"header number with text after it", "[Mountain 3rd]\nP1_TOTAL_PTS=8\n", {{0, 2, 8}}, 1},
    // A key out of order ends the reading: what follows keeps the lists' values.
    {"key out of order",
     std::string(MOUNTAIN_1) + "[Mountain 2]\nP1_TOTAL_SEC=3\nP1_TOTAL_PTS=4\n[Mountain 3]\nP1_TOTAL_PTS=5\n",
     MOUNTAIN_1_READ, 9},
    {"a further key other than the last",
     std::string(MOUNTAIN_1) + "P1_TOTAL_PTS=5\n[Mountain 2]\nP1_TOTAL_PTS=6\n", MOUNTAIN_1_READ, 8},
    {"key with a blank before =", "[Mountain 1]\nP1_TOTAL_PTS =1\nP1_TOTAL_PTS=2\n", {}, 2},
};

// Every test starts with all records at 7 and its own TempFolder. TearDown zeroes the globals so
// that later tests do not see the 7s.
class RecordsFile : public ::testing::Test {
protected:
    void SetUp() override { fill_records(7); }
    void TearDown() override { fill_records(0); }

    TempFolder folder;
};

TEST_F(RecordsFile, EmptyRecordsAreWrittenLineForLine) {
    // This overrides SetUp's 7, so every written value is 0.
    fill_records(0);
    save_sav();

    std::string expected;
    for (const char* number : {"1", "2", "3", "4"}) {
        expected += std::string("[Mountain ") + number + "]\nP1_TOTAL_PTS=0\nP1_TOTAL_SEC=0\nP1_HAS_PASSED=0\n" +
                    "P2_TOTAL_PTS=0\nP2_TOTAL_SEC=0\nP2_HAS_PASSED=0\n";
    }
    EXPECT_EQ(read_file("kalvora.sav"), expected);
    // The save leaves exactly one file in the folder.
    EXPECT_EQ(folder_files(), std::vector<std::string>{"kalvora.sav"}) << "no temporary file is left";
}

TEST_F(RecordsFile, BackupHoldsTheSameTextAsTheRecordsFile) {
    // One record other than 7 makes the comparison with records_text pick up a wrong field or
    // level.
    P2_TOTAL_SEC[1] = 345;
    save_sav();
    backup_sav();

    EXPECT_EQ(read_file("kalvora.sav.old"), read_file("kalvora.sav"));
    EXPECT_EQ(read_file("kalvora.sav"), records_text(current_lists()));
}

// This is the warning init_sav prints when it copies a damaged file aside. `copy` is the copy's
// name, which gains a number when earlier copies are already there.
std::string copy_line(const std::string& copy, int damagedLine) {
    return warning_line("kalvora.sav was damaged at line " + std::to_string(damagedLine) +
                        ": what it held is kept in " + copy + ", and kalvora.sav is written anew");
}

// Captures what init_sav prints, so a clean read can be checked to print nothing.
std::string init_sav_printing() {
    ::testing::internal::CaptureStdout();
    init_sav();
    return ::testing::internal::GetCapturedStdout();
}

// A damaged file is copied aside before it is written anew, so that its
// bytes outlive the rewrite and every save after it, such as a level's end.
TEST_F(RecordsFile, FilesAreReadAndDamagedOnesCopiedAsideBeforeTheRewrite) {
    for (const RecordsCase& c : RECORDS_CASES) {
        SCOPED_TRACE(c.name);
        // Each case starts in an empty folder, so its copy is always named kalvora.sav.damaged.
        for (const std::string& name : folder_files()) {
            std::filesystem::remove(name);
        }
        // The previous case changed the records, so they go back to 7.
        fill_records(7);
        write_file("kalvora.sav", c.text);
        const std::string printed = init_sav_printing();

        const Lists expected = lists_with(c.read);
        EXPECT_EQ(current_lists(), expected);
        const bool damaged = c.damagedLine > 0;
        EXPECT_EQ(printed, damaged ? copy_line("kalvora.sav.damaged", c.damagedLine) : "");
        // A clean file keeps its exact bytes, including CR line ends and a byte-order mark. A
        // damaged one is rewritten as the text of what was read.
        EXPECT_EQ(read_file("kalvora.sav"), damaged ? records_text(expected) : c.text);
        const std::vector<std::string> files = {"kalvora.sav", "kalvora.sav.damaged"};
        // The folder holds only kalvora.sav, plus the copy when the file was damaged.
        EXPECT_EQ(folder_files(), std::vector<std::string>(files.begin(), files.begin() + (damaged ? 2 : 1)));

        P1_TOTAL_PTS[3] = 4444;  // what a level's end then saves
        save_sav();
        if (damaged) {
            // The copy still holds the original bytes after a later save.
            EXPECT_EQ(read_file("kalvora.sav.damaged"), c.text);
        }
        // Zeroing and reading again checks that the saved file reads clean, prints nothing, and
        // gives back every value read plus the 4444.
        fill_records(0);
        EXPECT_EQ(init_sav_printing(), "");
        Lists saved = expected;
        saved[0][3] = 4444;
        EXPECT_EQ(current_lists(), saved);
    }
}

// SetUp left every record at 7. With no file, reading keeps them all and writes nothing.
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
    // 12 is the length of "P1_TOTAL_PTS".
    return text.replace(text.find("P1_TOTAL_PTS", second), 12, "P1_TOTAL_PTZ");
}

// The cases share one folder in order, so the copies number up: .damaged, then .damaged-2. The
// clean file makes no copy, and the third damaged file takes .damaged-3.
TEST_F(RecordsFile, ADamagedFileIsCopiedAsideBeforeItIsRewritten) {
    struct Case {
        const char* name;
        std::string before;
        std::string copy;  // empty: the file reads clean and stays as it is
        int damagedLine;
        Lists read;
    };
    const std::string clean = records_text(lists_with({{1, 3, 45}}));
    const Case cases[] = {
        {"a misspelt key", misspelt_records(), "kalvora.sav.damaged", 9, lists_with({{0, 0, 100}})},
        {"bytes of another file", std::string("\x89PNG\r\n\x1a\n\0\0=\xff\n", 13), "kalvora.sav.damaged-2", 1,
         lists_with({})},
        {"a clean file", clean, "", 0, lists_with({{1, 3, 45}})},
        {"the misspelt key again", misspelt_records(), "kalvora.sav.damaged-3", 9, lists_with({{0, 0, 100}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from all 7s; `read` is built from the same base.
        fill_records(7);
        write_file("kalvora.sav", c.before);
        const std::string printed = init_sav_printing();

        EXPECT_EQ(current_lists(), c.read);
        EXPECT_EQ(printed, c.copy.empty() ? "" : copy_line(c.copy, c.damagedLine));
        // An empty `copy` means a clean file that stays as written. Otherwise the file is
        // rewritten with what was read.
        EXPECT_EQ(read_file("kalvora.sav"), c.copy.empty() ? c.before : records_text(c.read));
        if (!c.copy.empty()) {
            EXPECT_EQ(read_file(c.copy), c.before);
        }
    }
    // The fourth case's bytes equal the first's, yet .damaged still holds the first file's text.
    EXPECT_EQ(read_file("kalvora.sav.damaged"), misspelt_records()) << "an earlier copy is never overwritten";
    // Reading and rewriting a damaged file never makes the .old backup.
    EXPECT_FALSE(file_exists("kalvora.sav.old"));
}

TEST_F(RecordsFile, ADamagedFileThatCannotBeCopiedIsLeftAsItIs) {
    write_file("kalvora.sav", misspelt_records());
    std::string printed;
    {
        // The disk fault lasts only while `disk` is in scope, so only init_sav's copy attempt
        // meets it.
        const FailingDisk disk(DiskFault::FILE_SYNC);
        printed = init_sav_printing();
    }
    EXPECT_EQ(printed,
              warning_line("kalvora.sav cannot be read (damaged, and no copy of it could be made): it is "
                           "left as it is, and the changes of this run will not be kept"));
    ::testing::internal::CaptureStdout();
    // After the failed copy, save_sav neither prints nor writes. The damaged file stays byte for
    // byte, and no copy appears.
    save_sav();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(read_file("kalvora.sav"), misspelt_records());
    EXPECT_EQ(folder_files(), std::vector<std::string>{"kalvora.sav"});
    std::filesystem::remove("kalvora.sav");
    init_sav();  // no file: the next test may save again
}

TEST_F(RecordsFile, ARecordsFileThatCannotBeSavedIsNamed) {
    // The file is read-only for its owner, so reading works and every write to it fails.
    write_file("kalvora.sav", records_text(lists_with({})));
    std::filesystem::permissions("kalvora.sav", std::filesystem::perms::owner_read);
    EXPECT_EQ(init_sav_printing(), "");

    P1_TOTAL_PTS[2] = 900;
    ::testing::internal::CaptureStdout();
    // save_sav and backup_sav together print the one line, and kalvora.sav keeps its all-7 text.
    save_sav();
    backup_sav();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              warning_line("kalvora.sav could not be saved: the changes of this run will not be kept"));
    EXPECT_EQ(read_file("kalvora.sav"), records_text(lists_with({})));
    EXPECT_TRUE(file_exists("kalvora.sav.old")) << "the backup is a file of its own";
}

}  // namespace
