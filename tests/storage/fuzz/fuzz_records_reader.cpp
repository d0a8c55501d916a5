// libFuzzer target: any bytes as the records file. Reading must not crash or
// write outside the four entries of a record list (AddressSanitizer watches),
// and a file it calls clean must have given the lists every value it holds,
// so that the rewrite loses nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "storage/settings.h"
#include "storage/TextLines.h"

namespace {

constexpr int UNREAD = 12345;

std::array<int, 4>* list_of(const std::string& key) {
    const std::pair<const char*, std::array<int, 4>*> lists[] = {
        {"P1_TOTAL_PTS", &P1_TOTAL_PTS}, {"P1_TOTAL_SEC", &P1_TOTAL_SEC}, {"P1_HAS_PASSED", &P1_HAS_PASSED},
        {"P2_TOTAL_PTS", &P2_TOTAL_PTS}, {"P2_TOTAL_SEC", &P2_TOTAL_SEC}, {"P2_HAS_PASSED", &P2_HAS_PASSED},
    };
    for (const auto& [name, list] : lists) {
        if (key == name) {
            return list;
        }
    }
    return nullptr;
}

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Every line of a clean file is blank, a header of a level, or a key of a
// list with the value the list now holds for that level.
void require_read_whole(const std::string& text) {
    int level = -1;
    for (const std::string& line : text_lines(text)) {
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        if (line.front() == '[') {
            level = std::stoi(line.substr(10)) - 1;
            require(level >= 0 && level < 4 && line == "[Mountain " + std::to_string(level + 1) + "]");
            continue;
        }
        const std::size_t equals = line.find('=');
        require(level >= 0 && equals != std::string::npos);
        const std::array<int, 4>* list = list_of(line.substr(0, equals));
        require(list != nullptr && std::to_string((*list)[level]) == line.substr(equals + 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (auto* list : {&P1_TOTAL_PTS, &P1_TOTAL_SEC, &P1_HAS_PASSED, &P2_TOTAL_PTS, &P2_TOTAL_SEC, &P2_HAS_PASSED}) {
        list->fill(UNREAD);
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream file(text);
    if (!read_sav(file)) {
        require_read_whole(text);
    }
    return 0;
}
