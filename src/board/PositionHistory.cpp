/*
 * Keeps a sliding window of FEN texts and looks for exact matches, newest first.
 */
#include "board/PositionHistory.h"

#include <cstring>

#include "common/Text.h"

PositionHistory GameHistory;

void PositionHistory::Append(std::string_view fen) {
    // The regions overlap, hence memmove; Count drops to 299 before the copy.
    if (Count == CAPACITY) std::memmove(Fens, Fens + 1, --Count * sizeof Fens[0]);
    CopyText(Fens[Count++], fen);
}

int PositionHistory::Contains(const char* fen) const {
    for (int i = Count - 1; i >= 0; --i) {
        if (std::strcmp(Fens[i], fen) == 0) return 1;
    }
    return 0;
}
