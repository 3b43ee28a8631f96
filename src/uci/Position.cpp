// The `position` command.
#include "board/PositionHistory.h"
#include "bstar/SearchThread.h"
#include "common/Print.h"
#include "search/Partida.h"
#include "uci/Uci.h"

namespace {

constexpr int FEN_FIELDS = 6;

void PlayAndRecord(const char* move) {
    // A move that fails is logged and the ones after it are still tried; the board is appended to
    // the history either way.
    if (PartidaGlobal.JuegaJugada(move) < 0) Log("Error en Movimiento %s\n", move);
    char fen[TAMANO_FEN];
    PartidaGlobal.Tablero.EscribeFen(fen);
    GameHistory.Append(fen);
}

}  // namespace

void CUci::Position() {
    CancelSearchThread();
    std::string fen;
    const bool movesFollow = ReadPosition(fen);
    PartidaGlobal.NuevaPartida();
    PartidaGlobal.SetPosicion(fen);
    // Cleared before the moves are replayed: `startpos moves e2e4 e7e5` then appends two
    // positions, one after each move.
    GameHistory.Clear();
    if (movesFollow) {
        while (const char* move = NextWord()) PlayAndRecord(move);
    }

    if (const char* reason = PartidaGlobal.Tablero.PorQueNoEsJugable()) {
        Print("info string position is not playable: %s\n",
              fen.empty() ? "startpos or fen <FEN> is missing" : reason);
    }
}

// Says whether moves follow, and leaves fen empty if the line names no position, which Position
// uses to choose its message.
bool CUci::ReadPosition(std::string& fen) {
    const char* const kind = NextToken();
    if (Matches(kind, "moves")) return true;
    if (Matches(kind, "startpos")) {
        fen = StartPosFen;
    } else if (Matches(kind, "fen")) {
        for (int i = 0; i < FEN_FIELDS; ++i) {
            const char* const field = NextToken();
            if (!field) break;
            // The word has already been taken off the line, so the NextIs at the end could not
            // find it again.
            if (Matches(field, "moves")) return true;  // the move counters are optional
            fen.append(field).append(" ");
        }
    }
    return NextIs("moves");
}
