// TraceLog: one line per message on standard output, from the level that
// SetTraceLogLevel sets (INFO at first) up.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "raylib.h"

namespace {

int shownFrom = LOG_INFO;

constexpr int MESSAGE_CAPACITY = 256;
// Room kept for the level word and the line end: longer format texts are cut.
constexpr size_t FORMAT_LIMIT = MESSAGE_CAPACITY - 12;

const char *LevelWord(int logLevel) {
    switch (logLevel) {
        case LOG_TRACE: return "TRACE: ";
        case LOG_DEBUG: return "DEBUG: ";
        case LOG_INFO: return "INFO: ";
        case LOG_WARNING: return "WARNING: ";
        case LOG_ERROR: return "ERROR: ";
        case LOG_FATAL: return "FATAL: ";
        default: return "";
    }
}

}  // namespace

extern "C" void SetTraceLogLevel(int logLevel) {
    shownFrom = logLevel;
}

extern "C" void TraceLog(int logLevel, const char *text, ...) {
    if (logLevel < shownFrom || logLevel >= LOG_NONE || text == nullptr) return;
    char format[MESSAGE_CAPACITY] = {0};
    std::strcpy(format, LevelWord(logLevel));
    std::strncat(format, text, FORMAT_LIMIT);
    std::strcat(format, "\n");
    va_list args;
    va_start(args, text);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    if (logLevel == LOG_FATAL) std::exit(EXIT_FAILURE);
}
