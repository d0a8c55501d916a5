#include "Records.h"

#include <algorithm>
#include <optional>
#include <string>

#include "SafeFileWrite.h"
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

}  // namespace

void save_sav() {
    replace_file(RECORDS_FILE, write_records);
}

void backup_sav() {
    replace_file(RECORDS_BACKUP_FILE, write_records);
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
    BufferedInputFile records(RECORDS_FILE);
    if (!records.stream.is_open()) {
        return;
    }
    const bool wellFormed = read_sav(records.stream);
    records.stream.close();
    if (!wellFormed) {
        save_sav();  // repairs the file from the values read so far
    }
}
