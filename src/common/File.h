// Text files that close themselves, and tell the user in one `info string` line when they fail.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Prints "info string cannot <action> <name>".
void ReportFileError(const char* action, const std::string& name);

class InputFile {
public:
    // Refuses a file that is, under whatever name, one of the `outputs` the caller will overwrite.
    bool Open(const std::string& name, const std::vector<std::string>& outputs = {});
    void Close() { Handle.reset(); }
    bool IsOpen() const { return Handle != nullptr; }

    // The next line, however long, with its line feed if it has one. False at the end of the file.
    bool ReadLine(std::string& line);
    bool Failed() const { return std::ferror(Handle.get()) != 0; }

private:
    FileHandle Handle;
    std::string Name;
};

// Writing to a file that did not open does nothing.
class OutputFile {
public:
    ~OutputFile() { Close(); }

    bool Create(const std::string& name) { return Open(name, "w+"); }
    bool Append(const std::string& name) { return Open(name, "a+"); }
    // Whether the file was open and everything written to it arrived.
    bool Close();
    bool IsOpen() const { return Handle != nullptr; }
    std::FILE* Stream() const { return Handle.get(); }

    void Write(std::string_view text);
    [[gnu::format(printf, 2, 3)]] void Printf(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] void VPrintf(const char* format, std::va_list arguments);
    void Flush();

private:
    bool Open(const std::string& name, const char* mode);

    FileHandle Handle;
    std::string Name;
};
