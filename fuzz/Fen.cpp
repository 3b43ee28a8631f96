// The FEN reader. A position that it calls playable must survive being written, and being played.
#include "Fuzz.h"
#include "movegen/Sort.h"

void Fuzz(const std::string& input) {
    for (const int mirror : {0, 1}) {
        CDiagrama board, reread;
        board.LeeFen(input, mirror);
        board.CalculaJugadasPosibles();
        const std::string fen = FenOf(board);
        if (board.PorQueNoEsJugable()) continue;

        for (CSort sorter(board); const CJugada move = sorter.SiguienteLegal();) {
            board.Mueve(move);
            reread.LeeFen(FenOf(board));
            assert(!reread.PorQueNoEsJugable() && FenOf(reread) == FenOf(board));
            sorter.DesMueve(move);
            assert(FenOf(board) == fen);
        }
    }
}
