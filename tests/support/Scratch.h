// Files, texts and console output for the tests.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace testing;
using Lines = std::vector<std::string>;

// A test that runs in an empty folder of its own.
class InScratchFolder : public Test {
protected:
    InScratchFolder() {
        // mkdtemp replaces the six X's in place with characters that make the name unique, so it
        // needs a buffer that it can write to.
        std::string name = std::filesystem::temp_directory_path() / "quarvelin-XXXXXX";
        Folder = mkdtemp(name.data());
        std::filesystem::current_path(Folder);
    }
    ~InScratchFolder() override {
        // Leave the folder before it is removed.
        std::filesystem::current_path(Before);
        std::filesystem::remove_all(Folder);
    }

private:
    // Initialized before the constructor's body runs, and so before the current folder changes.
    const std::filesystem::path Before = std::filesystem::current_path();
    std::filesystem::path Folder;
};

inline void WriteFile(const std::string& name, const std::string& text) {
    std::ofstream(name) << text;
}

inline std::string ReadFile(const std::string& name) {
    // The marker tells an absent file from an empty one, which gives "".
    if (!std::filesystem::exists(name)) return "(no such file)";
    std::ostringstream text;
    text << std::ifstream(name).rdbuf();
    return text.str();
}

inline Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    // Blank lines are kept, and a last line without a newline counts too; empty text gives no
    // lines.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

inline std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

// What `action` writes to standard output.
std::string OutputOf(auto action) {
    // Captures cannot be nested, so `action` must not call OutputOf itself.
    internal::CaptureStdout();
    action();
    return internal::GetCapturedStdout();
}
