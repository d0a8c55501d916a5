/*
 * Splits a file's text into lines and reads each line as a section header or a key=value pair,
 * with the number parsing that values use; the parsing goes through the C library's strtol and
 * strtof.
 */
#include "TextLines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool is_blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::size_t skip_blanks(const std::string& text, std::size_t from) {
    while (from < text.size() && is_blank(text[from])) {
        ++from;
    }
    return from;
}

}  // namespace

std::vector<std::string> text_lines(const std::string& text) {
    static const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    // compare at position 0 also works on an empty or short text, which simply does not match.
    std::size_t start =
        text.compare(0, BYTE_ORDER_MARK.size(), BYTE_ORDER_MARK) == 0 ? BYTE_ORDER_MARK.size() : 0;
    std::vector<std::string> lines;
    while (start < text.size()) {
        // When no line end follows, find gives npos, clipped to the text's end so the last line is
        // taken whole.
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // At the text's end compare sees an empty tail, so start steps past the end and the loop
        // stops; "a\r\nb\rc" gives "a", "b", "c", and "a\n\nb" keeps the empty middle line.
        const bool crLf = text.compare(end, 2, "\r\n") == 0;
        start = end + (crLf ? 2 : 1);
    }
    return lines;
}

bool is_section_header(const std::string& line) {
    return line.size() > 2 && line.front() == '[' && line.back() == ']';
}

std::optional<KeyValue> split_key_value(const std::string& line) {
    const std::size_t keyStart = skip_blanks(line, 0);
    const std::size_t equals = line.find('=', keyStart);
    if (equals == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t valueStart = skip_blanks(line, equals + 1);
    if (valueStart == line.size()) {
        return std::nullopt;
    }
    return KeyValue{line.substr(keyStart, equals - keyStart), line.substr(valueStart)};
}

std::optional<int> parse_int(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // long can be wider than int, so "3000000000" may fit strtol and is still refused here.
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> parse_float(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(begin, &end);
    // An overflowing value such as "1e40" sets ERANGE and gives nothing, while "inf" or "nan" pass
    // and are left to the caller's range check.
    if (end == begin || errno == ERANGE) {
        return std::nullopt;
    }
    return value;
}
