/*
 * Wraps C streams so that failures are reported through Print with the file's name. Opening closes
 * the previous stream and stores the name for later messages. Writes are not checked one by one;
 * an error stays on the stream until Close reports it.
 */
#include "common/File.h"

#include <filesystem>

#include "common/Print.h"

void ReportFileError(const char* action, const std::string& name) {
    Print("info string cannot %s %s\n", action, name.c_str());
}

bool InputFile::Open(const std::string& name, const std::vector<std::string>& outputs) {
    Close();
    Name = name;
    // With an error code these calls do not throw; an output that does not exist yet simply fails
    // to match.
    std::error_code ignored;
    for (const std::string& output : outputs) {
        if (std::filesystem::equivalent(name, output, ignored)) {
            Print("info string cannot use %s as input: this tool overwrites it\n", name.c_str());
            return false;
        }
    }
    // A folder would open, and fail only at the first read, after the outputs have been emptied.
    if (!std::filesystem::is_directory(name, ignored)) Handle.reset(std::fopen(name.c_str(), "r"));
    if (!Handle) ReportFileError("open", name);
    return IsOpen();
}

bool InputFile::ReadLine(std::string& line) {
    line.clear();
    // An int, so that EOF stays distinct from a byte of 0xFF.
    for (int c; (c = std::getc(Handle.get())) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n') return true;
    }
    // A last line without a line feed still counts: "a\nb" gives "a\n", then "b", then false.
    if (!Failed()) return !line.empty();
    ReportFileError("read", Name);
    return false;
}

bool OutputFile::Open(const std::string& name, const char* mode) {
    Close();
    Name = name;
    Handle.reset(std::fopen(name.c_str(), mode));
    if (!Handle) ReportFileError("create", name);
    return IsOpen();
}

bool OutputFile::Close() {
    if (!Handle) return false;
    // Must be read before fclose, after which the stream may not be touched. Releasing the handle
    // keeps its deleter from closing it again.
    const bool written = !std::ferror(Handle.get());
    if (std::fclose(Handle.release()) == 0 && written) return true;
    ReportFileError("write", Name);
    return false;
}

void OutputFile::Write(std::string_view text) {
    if (Handle) std::fwrite(text.data(), 1, text.size(), Handle.get());
}

void OutputFile::Printf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    VPrintf(format, arguments);
    va_end(arguments);
}

void OutputFile::VPrintf(const char* format, std::va_list arguments) {
    if (Handle) std::vfprintf(Handle.get(), format, arguments);
}

void OutputFile::Flush() {
    // The test matters, as fflush on null would flush all open output streams.
    if (Handle) std::fflush(Handle.get());
}
