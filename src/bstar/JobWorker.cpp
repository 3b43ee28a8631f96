/*
 * Gives one tree node its real value and, on request, an optimistic one, normally by a short
 * search each on a copy of the node's position. The real value comes first, because a mate found
 * there settles the optimistic one too. Results count from White's side, and a search that gives
 * up writes nothing to the node.
 */
#include "bstar/JobWorker.h"

#include <algorithm>
#include <cassert>

#include "board/Evaluador.h"
#include "common/Clock.h"

std::int64_t ProbeDeadline = NO_DEADLINE;

bool ProbesMustStop() { return PartidaGlobal.Parada || RealTimeMs() >= ProbeDeadline; }

void JobWorker::Evaluate() {
    Board.LeeFen(Node->Fen);
    // A node sent back only for its optimistic value keeps the real one it already has.
    if (Node->ProbeVal == UNDEFINED) {
        const std::optional<int> real = GetRealVal();
        if (!real) return;
        Node->ProbeVal = Node->RealVal = *real;
    }
    if (!CalcOpt) return;
    Node->OptVal = IsMate(Node->RealVal) ? Node->RealVal : GetOptVal().value_or(Node->OptVal);
}

void JobWorker::SetUpSearcher() {
    Searcher.Tablero.CopiaPosicion(Board);
    Searcher.Hilo = WorkerIndex;
    Searcher.LimiteNodos = std::max(ProbeNodes, 1);  // 0 would mean no limit
    Searcher.TiempoLimite = Searcher.ProfundidadMax = 0;
}

std::optional<int> JobWorker::Probe() {
    // A long probe asks by itself whether to give up. The short ones share the cost of asking.
    if (NodesSinceAsking >= CPartida::NODOS_ENTRE_CONSULTAS) {
        if (ProbesMustStop()) return std::nullopt;
        // The count restarts only on a no; after a yes the next probe asks again at once.
        NodesSinceAsking = 0;
    }
    const int Valor = Sign(Searcher.DameTurno()) * Searcher.Piensa();
    NodesSinceAsking += Searcher.Nodos;
    if (Searcher.Parada) return std::nullopt;
    assert(Valor != UNDEFINED);
    assert(Valor != -UNDEFINED);
    return Valor;
}

std::optional<int> JobWorker::GetRealVal() {
    SetUpSearcher();
    return Probe();
}

std::optional<int> JobWorker::GetOptVal() {
    SetUpSearcher();
    if (Searcher.Tablero.EnJaque()) return GetCheckVal();
    Searcher.Tablero.CambiaTurno();
    const std::optional<int> value = Probe();
    Searcher.Tablero.CambiaTurno();
    if (!value) return std::nullopt;
    return MapMateVal(*value);
}

int JobWorker::GetCheckVal() {
    constexpr int CHECK_BONUS = 2000, CORNERED_BONUS = 600, CORNERED_REPLIES = 2;
    CDiagrama& board = Searcher.Tablero;

    int replies = 0;
    bool onlyKingMoves = true;
    for (CSort moves(board); const CJugada move = moves.SiguienteLegal();) {
        ++replies;
        onlyKingMoves &= move.desglose.pieza == REY;
    }
    if (replies == 0) return MatedValue(board.Turno);

    EvaluadorGlobal.PreparaTablas(board);
    // With Evalua at 300 this is 1700, or 2300 when only one or two king moves are left. The floor
    // of 0 below keeps a check from counting against its giver.
    int advantage = -board.Evalua() + CHECK_BONUS;
    if (onlyKingMoves && replies <= CORNERED_REPLIES) advantage += CORNERED_BONUS;
    return Sign(Rival(board.Turno)) * std::max(advantage, 0);
}

// The scale is lopsided: a longer mate raises White's threat, and lowers Black's.
int JobWorker::MapMateVal(int value) {
    constexpr int THREAT = 5000, PER_PLY = 70;
    // For White, MATE - 1 becomes 5140 and MATE - 5 becomes 5420; for Black, the same two
    // distances become -5000 and -4720.
    if (value > MATE_BOUND) return THREAT + PER_PLY * (MATE + 1 - value);
    if (value < -MATE_BOUND) return -THREAT + PER_PLY * (MATE - 1 + value);
    return value;
}
