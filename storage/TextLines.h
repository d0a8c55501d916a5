// The line syntax that the settings file and the records file share:
// "[Section]" headers and key=value lines.
#ifndef KALVORA_STORAGE_TEXTLINES_H
#define KALVORA_STORAGE_TEXTLINES_H

#include <optional>
#include <string>

struct KeyValue {
    std::string key;
    std::string value;
};

// Drops the carriage return that a CR LF line end leaves on a line.
std::string without_carriage_return(const std::string& line);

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
