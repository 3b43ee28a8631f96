// Positions that many tests use, and short ways to set them up and look at them.
#pragma once

#include <string>

#include "board/Evaluador.h"
#include "movegen/Ply.h"
#include "support/Scratch.h"

inline const std::string START = StartPosFen;
inline const std::string KIWIPETE =
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
inline const std::string ROOK_ENDING = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
inline const std::string PROMOTIONS =
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -";
inline const std::string ATTACK = "r3kb1r/1pp3p1/p3bp1p/5q2/3QN3/1P6/PBP3P1/3RR1K1 w kq -";
inline const std::string MOST_MOVES = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - -";
// Its captures never end, so no probe of it does.
inline const std::string ALL_QUEENS = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w KQkq -";
inline const std::string MATE_IN_ONE = "6k1/5ppp/8/8/8/8/8/R3K3 w - -";  // a1a8
inline const std::string MATE_IN_TWO = "k7/8/2K5/8/8/8/8/7R w - -";
inline const std::string CHECKMATED = "R5k1/5ppp/8/8/8/8/8/4K3 b - -";
inline const std::string STALEMATED = "7k/5Q2/6K1/8/8/8/8/8 b - -";

// A board with its tables and its move list.
inline CDiagrama BoardOf(const std::string& fen) {
    CDiagrama board;
    board.LeeFen(fen);
    EvaluadorGlobal.PreparaTablas(board);
    board.CalculaJugadasPosibles();
    return board;
}

// Without the last space, to compare with the texts above.
inline std::string FenOf(const CDiagrama& board) {
    char fen[TAMANO_FEN];
    board.EscribeFen(fen);
    return {fen, std::string(fen).size() - 1};
}

// The move of the board's list with this text, or "no move".
inline CJugada MoveOf(const CDiagrama& board, const std::string& text) {
    for (int i = 0; i < board.NumJugadas; ++i) {
        if (text == JugadaATexto(board.Jugadas[i])) return board.Jugadas[i].SinPeso();
    }
    return {};
}

inline Lines LegalMoves(const std::string& fen) {
    CDiagrama board = BoardOf(fen);
    Lines moves;
    for (CSort sorter(board); const CJugada move = sorter.SiguienteLegal();) {
        moves.push_back(JugadaATexto(move));
    }
    return moves;
}

// Killers last for the life of the process, and node counts depend on them.
inline void ForgetKillers() {
    for (CSort& frame : Frames[0]) {
        frame.Killers[0] = frame.Killers[1] = {};
        frame.IndiceKiller = 0;
    }
}
