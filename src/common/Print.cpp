/*
 * Formats text to standard output and to the log file. Print and Log hold one mutex for the whole
 * call, so both destinations receive the messages in the same order.
 */
#include "common/Print.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "common/File.h"

std::atomic<int> LogEnabled = 1;

namespace {

constexpr char LOG_FILE[] = "log.txt";

std::mutex OutputMutex;

// The file is closed after every write, so that it is whole whenever someone looks at it.
[[gnu::format(printf, 1, 0)]] void AppendToLog(const char* format, std::va_list arguments) {
    if (!LogEnabled) return;
    // A log that cannot be opened is skipped silently. Reporting it through Print would lock
    // OutputMutex a second time on the same thread.
    if (const FileHandle log{std::fopen(LOG_FILE, "a+")}) {
        std::vfprintf(log.get(), format, arguments);
    }
}

}  // namespace

void Print(const char* format, ...) {
    const std::lock_guard lock(OutputMutex);
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    // Output to a pipe is normally buffered in blocks, so the reader could otherwise wait for a
    // line already printed.
    std::fflush(stdout);

    // vprintf has used up the argument list, so it must be started afresh for the log.
    va_start(arguments, format);
    AppendToLog(format, arguments);
    va_end(arguments);
}

void Log(const char* format, ...) {
    const std::lock_guard lock(OutputMutex);
    std::va_list arguments;
    va_start(arguments, format);
    AppendToLog(format, arguments);
    va_end(arguments);
}

const char* LogFileName() {
    static char LogPathBuffer[1024];
    if (LogPathBuffer[0] == '\0') {
        std::snprintf(LogPathBuffer, sizeof LogPathBuffer, ".\\%s", LOG_FILE);
    }
    return LogPathBuffer;
}
