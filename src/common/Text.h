#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// What some editors put at the start of a UTF-8 file.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Takes the next word off the front of `text`, passing over any run of `separators` before it.
// Empty when no word is left.
inline std::string_view TakeWord(std::string_view& text, std::string_view separators) {
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(word.size());
    return word;
}

// The character at `index`, or a zero beyond the end.
constexpr char CharAt(std::string_view text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

constexpr bool IsOneOf(char c, std::string_view characters) {
    return characters.find(c) != std::string_view::npos;
}

// Copies as much of `text` as fits, and terminates it.
template <std::size_t SIZE>
void CopyText(char (&buffer)[SIZE], std::string_view text) {
    buffer[text.copy(buffer, SIZE - 1)] = '\0';
}
