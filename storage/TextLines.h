// The line syntax that the settings file and the records file share:
// "[Section]" headers and key=value lines.
#ifndef KALVORA_STORAGE_TEXTLINES_H
#define KALVORA_STORAGE_TEXTLINES_H

#include <optional>
#include <string>
#include <vector>

struct KeyValue {
    std::string key;
    std::string value;
};

// The lines of a whole file, read as a plain text file whatever wrote it:
// a UTF-8 byte-order mark before the first line is dropped, and LF, CR LF
// and a lone CR each end a line. A last line without its line end counts.
std::vector<std::string> text_lines(const std::string& text);

// Longer than 2 characters, starting with '[' and ending with ']'.
bool is_section_header(const std::string& line);

// Leading whitespace skipped, the key up to the first '=' (blanks before it
// belong to the key), whitespace after it skipped, the value the rest.
// Nothing when the line has no '=' or only whitespace after it.
std::optional<KeyValue> split_key_value(const std::string& line);

// A decimal int after optional whitespace and sign, text after the digits
// ignored. Nothing when there are no digits or the number does not fit.
std::optional<int> parse_int(const std::string& text);
// A floating-point number by the same rule.
std::optional<float> parse_float(const std::string& text);

#endif  // KALVORA_STORAGE_TEXTLINES_H
