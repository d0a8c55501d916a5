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

void write_records(std::ofstream& file) {
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        file << "[Mountain " << level + 1 << "]\n";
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

// Writes `path` from the lists, saying so when that fails.
void write_records_file(const char* path) {
    if (!replace_file(path, write_records)) {
        report_unsaved(path);
    }
}

// The damaged file's bytes go beside it before the rewrite loses them; when
// no copy can be made, the file is left as it is.
void repair_records_file(const std::string& damagedText) {
    const std::optional<std::string> copy = keep_damaged_copy(RECORDS_FILE, damagedText);
    if (!copy) {
        recordsFileWritable = false;
        report_unreadable(RECORDS_FILE, "damaged, and no copy of it could be made");
        return;
    }
    report_copied_aside(RECORDS_FILE, *copy);
    save_sav();  // from the values read so far
}

}  // namespace

void save_sav() {
    if (recordsFileWritable) {
        write_records_file(RECORDS_FILE);
    }
}

void backup_sav() {
    write_records_file(RECORDS_BACKUP_FILE);
}

bool read_sav(std::istream& file) {
    // Keys before the first header belong to the first level; lines under a
    // header that names no level are ignored until the next good header.
    std::optional<int> level = 0;
    std::size_t expectedField = 0;
    std::string rawLine;
    while (std::getline(file, rawLine)) {
        const std::string line = without_carriage_return(rawLine);
        if (is_section_header(line)) {
            level = level_of_header(line);
            expectedField = 0;
            continue;
        }
        const std::optional<KeyValue> keyValue = split_key_value(line);
        if (!keyValue || !level) {
            continue;
        }
        // Once a section's keys are all read, only its last key may repeat.
        const RecordField& field = FIELDS[std::min(expectedField, FIELDS.size() - 1)];
        if (keyValue->key != field.key) {
            return false;
        }
        ++expectedField;
        // A value that is no number keeps the record it would have replaced.
        if (const std::optional<int> value = parse_int(keyValue->value)) {
            (*field.list)[*level] = *value;
        }
    }
    return true;
}

void init_sav() {
    remove_stale_temporaries(RECORDS_FILE);
    remove_stale_temporaries(RECORDS_BACKUP_FILE);
    const SmallFile records = read_small_file(RECORDS_FILE);
    recordsFileWritable = records.status != SmallFile::UNREADABLE;
    if (records.status == SmallFile::UNREADABLE) {
        report_unreadable(RECORDS_FILE, records.problem);
    }
    if (records.status != SmallFile::READ) {
        return;
    }
    std::istringstream text(records.text);
    if (!read_sav(text)) {
        repair_records_file(records.text);
    }
}
