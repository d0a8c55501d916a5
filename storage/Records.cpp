#include "Records.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "DamagedCopy.h"
#include "FileNotices.h"
#include "SafeFileWrite.h"
#include "SmallFileRead.h"
#include "TextLines.h"

std::array<int, 4> P1_TOTAL_PTS = {};
std::array<int, 4> P1_TOTAL_SEC = {};
std::array<int, 4> P1_HAS_PASSED = {};
std::array<int, 4> P2_TOTAL_PTS = {};
std::array<int, 4> P2_TOTAL_SEC = {};
std::array<int, 4> P2_HAS_PASSED = {};

namespace {

const char* const RECORDS_FILE = "kalvora.sav";
const char* const RECORDS_BACKUP_FILE = "kalvora.sav.old";

struct RecordField {
    const char* key;
    std::array<int, 4>* list;
};

// In the order every section lists them.
const std::array<RecordField, 6> FIELDS = {{
    {"P1_TOTAL_PTS", &P1_TOTAL_PTS},
    {"P1_TOTAL_SEC", &P1_TOTAL_SEC},
    {"P1_HAS_PASSED", &P1_HAS_PASSED},
    {"P2_TOTAL_PTS", &P2_TOTAL_PTS},
    {"P2_TOTAL_SEC", &P2_TOTAL_SEC},
    {"P2_HAS_PASSED", &P2_HAS_PASSED},
}};

constexpr int LEVEL_COUNT = 4;

// Whether the records file may be written: not when it stood there but could
// not be read, or was damaged and could not be copied aside.
bool recordsFileWritable = true;

std::string header_of(int level) {
    return "[Mountain " + std::to_string(level + 1) + "]";
}

void write_records(std::ofstream& file) {
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        file << header_of(level) << '\n';
        for (const RecordField& field : FIELDS) {
            file << field.key << '=' << (*field.list)[level] << '\n';
        }
    }
}

// The level a header names by the number after its last blank ("[Mountain 2]"
// is level index 1); nothing when that number is missing or names no level.
std::optional<int> level_of_header(const std::string& header) {
    const std::size_t blank = header.rfind(' ');
    if (blank == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> number = parse_int(header.substr(blank, header.size() - 1 - blank));
    if (!number || *number < 1 || *number > LEVEL_COUNT) {
        return std::nullopt;
    }
    return *number - 1;
}

bool is_blank_line(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Reads records lines into the lists, noting the first line that is not as
// the game writes it: a section the game knows, once; a key it knows, once
// per section; a whole number an int holds and nothing else. The rewrite
// keeps only what was read exactly, so any other line, blank ones aside,
// makes the file damaged.
class RecordsReader {
public:
    // False when a key out of order ends the reading.
    bool Read(const std::string& line) {
        ++lineNumber;
        if (is_blank_line(line)) {
            return true;
        }
        if (is_section_header(line)) {
            readHeader(line);
            return true;
        }
        const std::optional<KeyValue> keyValue = split_key_value(line);
        if (!keyValue || !level) {
            markDamaged();
            return true;
        }
        // Once a section's keys are all read, only its last key may repeat.
        const std::size_t field = std::min(expectedField, FIELDS.size() - 1);
        if (keyValue->key != FIELDS[field].key) {
            markDamaged();
            return false;
        }
        readValue(line, field, keyValue->value);
        return true;
    }

    std::optional<int> FirstDamagedLine() const { return firstDamagedLine; }

private:
    void markDamaged() {
        if (!firstDamagedLine) {
            firstDamagedLine = lineNumber;
        }
    }

    void readHeader(const std::string& line) {
        level = level_of_header(line);
        expectedField = 0;
        inSection = true;
        if (!level || line != header_of(*level) || levelsRead[*level]) {
            markDamaged();
        }
        if (level) {
            levelsRead[*level] = true;
        }
    }

    void readValue(const std::string& line, std::size_t field, const std::string& text) {
        const std::optional<int> value = parse_int(text);
        const bool exact = value && line == std::string(FIELDS[field].key) + "=" + std::to_string(*value);
        if (!exact || !inSection || expectedField > field) {
            markDamaged();
        }
        ++expectedField;
        // A value that is no number keeps the record it would have replaced.
        if (value) {
            (*FIELDS[field].list)[*level] = *value;
        }
    }

    int lineNumber = 0;
    std::optional<int> firstDamagedLine;
    // Keys before the first header belong to the first level; lines under a
    // header that names no level are skipped until the next good header.
    std::optional<int> level = 0;
    bool inSection = false;
    std::size_t expectedField = 0;
    std::array<bool, LEVEL_COUNT> levelsRead = {};
};

// Writes `path` from the lists, saying so when that fails.
void write_records_file(const char* path) {
    if (!replace_file(path, write_records)) {
        report_unsaved(path);
    }
}

// A damaged records file read at start, waiting to be copied aside and
// rewritten.
struct DamagedRecords {
    std::string bytes;
    int firstDamagedLine;
};
std::optional<DamagedRecords> damagedRecords;

}  // namespace

void save_sav() {
    if (recordsFileWritable) {
        write_records_file(RECORDS_FILE);
    }
}

void backup_sav() {
    write_records_file(RECORDS_BACKUP_FILE);
}

std::optional<int> read_sav(std::istream& file) {
    std::ostringstream text;
    text << file.rdbuf();
    RecordsReader reader;
    for (const std::string& line : text_lines(text.str())) {
        if (!reader.Read(line)) {
            break;
        }
    }
    return reader.FirstDamagedLine();
}

void read_records_file() {
    const SmallFile records = read_small_file(RECORDS_FILE);
    recordsFileWritable = records.status != SmallFile::UNREADABLE;
    damagedRecords.reset();
    if (records.status == SmallFile::UNREADABLE) {
        report_unreadable(RECORDS_FILE, records.problem);
    }
    if (records.status != SmallFile::READ) {
        return;
    }
    std::istringstream text(records.text);
    if (const std::optional<int> damagedLine = read_sav(text)) {
        damagedRecords = DamagedRecords{records.text, *damagedLine};
    }
}

void mend_records_file() {
    remove_stale_temporaries(RECORDS_FILE);
    remove_stale_temporaries(RECORDS_BACKUP_FILE);
    if (!damagedRecords) {
        return;
    }
    // The damaged file's bytes go beside it before the rewrite loses them;
    // when no copy can be made, the file is left as it is.
    const std::optional<std::string> copy = keep_damaged_copy(RECORDS_FILE, damagedRecords->bytes);
    if (copy) {
        report_copied_aside(RECORDS_FILE, damagedRecords->firstDamagedLine, *copy);
        save_sav();  // from the values read
    } else {
        recordsFileWritable = false;
        report_unreadable(RECORDS_FILE, "damaged, and no copy of it could be made");
    }
    damagedRecords.reset();
}

void init_sav() {
    read_records_file();
    mend_records_file();
}
