// What the fuzzers share. Each defines Fuzz, and fails by an assertion or a sanitizer's report.
#pragma once

#include <cassert>
#include <cstdint>
#include <string>

#include "board/Diagrama.h"
#include "common/File.h"
#include "common/Print.h"

void Fuzz(const std::string& input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LogEnabled = 0;
    Fuzz(std::string(data, data + size));
    return 0;
}

// Puts the input into a file, and returns its name.
inline const char* AsFile(const std::string& input) {
    OutputFile file;
    file.Create("input");
    file.Write(input);
    return "input";
}

inline std::string FenOf(const CDiagrama& board) {
    char fen[TAMANO_FEN];
    board.EscribeFen(fen);
    return fen;
}
