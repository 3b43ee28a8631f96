// The `go` and `setoption` commands.
#include <algorithm>
#include <limits>
#include <utility>

#include "board/Evaluador.h"
#include "bstar/BStar.h"
#include "bstar/SearchThread.h"
#include "bstar/ThreadPool.h"
#include "uci/MoveTime.h"
#include "uci/Uci.h"

namespace {

// The position that the search thread is searching.
char GoFen[TAMANO_FEN];

// An empty optional compares less than any number, so a word that was not given fails the test >
// 0. Mate in n takes n moves by the winner and n - 1 replies: mate 3 gives 5 plies. The min keeps
// the doubling within int.
int DepthLimit(const GoWords& words) {
    if (words.Depth > 0) return *words.Depth;
    if (words.Mate > 0) return 2 * std::min(*words.Mate, std::numeric_limits<int>::max() / 2) - 1;
    return 0;
}

}  // namespace

void CUci::Go() {
    CancelSearchThread();
    const GoWords words = ReadGoWords();
    const int color = PartidaGlobal.DameTurno();
    if (words.Depth > 0) SetFixedProbeDepth(*words.Depth);
    PartidaGlobal.ProfundidadMax = DepthLimit(words);
    PartidaGlobal.TiempoRestante = words.Clock[color].value_or(0);
    PartidaGlobal.TiempoLimite = MoveTime(words, color);

    if (PartidaGlobal.Tablero.PorQueNoEsJugable()) return AnnounceBestMove(nullptr);
    // GoFen has to outlive this call, which can return while the thread still reads it. An earlier
    // search must therefore be cancelled before the buffer is overwritten.
    PartidaGlobal.Tablero.EscribeFen(GoFen);
    if (StartSearchThread(GoFen) != 0) {
        // Nothing could stop a search on this thread, so it gets the shortest.
        PartidaGlobal.TiempoLimite = 1;
        SearchThreadMain(GoFen);
    }
}

GoWords CUci::ReadGoWords() {
    GoWords words;
    const std::pair<const char*, std::optional<int>*> keywords[] = {
        {"wtime", &words.Clock[BLANCAS]},
        {"btime", &words.Clock[NEGRAS]},
        {"winc", &words.Increment[BLANCAS]},
        {"binc", &words.Increment[NEGRAS]},
        {"movestogo", &words.MovesToGo},
        {"depth", &words.Depth},
        {"nodes", &words.Nodes},
        {"mate", &words.Mate},
        {"movetime", &words.MoveTime},
    };
    while (const char* word = NextWord()) {
        // Takes the rest of the line as its moves, which are not used, so a limit counts only if
        // it stands before this word.
        if (Matches(word, "searchmoves")) {
            while (NextWord()) {}
            continue;
        }
        for (const auto& [keyword, value] : keywords) {
            if (!Matches(word, keyword)) continue;
            // A keyword without a readable number leaves its field as it was; if one is repeated,
            // the last number wins.
            if (const std::optional<int> number = NextNumber()) *value = number;
            break;
        }
    }
    return words;
}

void CUci::SetOption() {
    CancelSearchThread();
    if (!NextIs("name")) return;
    const char* const name = NextToken();
    if (Matches(name, "credit_nps")) {
        // A value that is not a number leaves the setting as it was.
        if (NextIs("value")) credit_nps = NextNumber().value_or(credit_nps);
    } else if (Matches(name, "ufo_eval")) {
        // Switched on by the value true, and off by anything else.
        if (NextIs("value")) ufo_eval = NextIs("true");
    } else if ((Matches(name, "cpus") || Matches(name, "Threads")) && NextIs("value")) {
        if (const std::optional<int> count = NextNumber()) WorkerPool.SetThreads(*count);
    }
}
