// libFuzzer target: any bytes as the records file. Reading must not crash or
// write outside the four entries of a record list (AddressSanitizer watches).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (auto* list : {&P1_TOTAL_PTS, &P1_TOTAL_SEC, &P1_HAS_PASSED, &P2_TOTAL_PTS, &P2_TOTAL_SEC, &P2_HAS_PASSED}) {
        list->fill(0);
    }
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    read_sav(file);
    return 0;
}
