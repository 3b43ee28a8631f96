// One search from start to answer: the budgets, the root, and what the user is told.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "bstar/BStar.h"
#include "bstar/JobWorker.h"
#include "common/Clock.h"
#include "common/Print.h"
#include "common/Text.h"
#include "search/InfoLine.h"

int ProbeDepth = 4;
bool FixedDepth = false;
int credit_nps = 2800000;

namespace {

// A subtree is reused only if it leaves the new search this much room to grow.
constexpr int MIN_FREE_NODES = POOL_SIZE / 4;

// What the root's probes get even if going through a large old tree has used up the move time.
constexpr int MIN_PROBE_MS = 5;

// The nodes that an expansion may spend so that 225 of them fill the move time.
int BudgetPerExpansion(int moveTime) {
    const double nodes = std::abs(credit_nps * 4.444444444444444e-06 * moveTime);
    return static_cast<int>(std::min<double>(nodes, std::numeric_limits<int>::max()));
}

// The length, in the root side's moves, of the mate that the best line through `move` ends in.
int MovesToMate(const TreeNode* move) {
    int plies = 1;
    for (; move->FirstChild; move = move->BestByReal()) ++plies;
    // The rest of the way was found by the last node's probe.
    if (EsMate(move->RealVal)) plies += std::max(0, MATE - 1 - std::abs(move->RealVal));
    return (plies + 1) / 2;
}

}  // namespace

void SetFixedProbeDepth(int limit) {
    FixedDepth = true;
    ProbeDepth = limit;
}

void BStar::Go(const char* fen) {
    PartidaGlobal.Parada = 0;
    GoUnlessStopped(fen);
}

void BStar::GoTest() { Go("r3kb1r/1pp3p1/p3bp1p/5q2/3QN3/1P6/PBP3P1/3RR1K1 w kq - bm Qd7+;"); }

void BStar::GoUnlessStopped(const char* fen) {
    const int given = std::exchange(PartidaGlobal.TiempoLimite, 0);
    const int moveTime = given != 0 ? given : DEFAULT_MOVE_TIME_MS;
    Start(moveTime);

    const bool reused = ReuseSubtree(fen);
    ProbeDeadline = std::max(StartTime + TimeLimit + RESERVE_MS, RealTimeMs() + MIN_PROBE_MS);
    if (!reused) PlantRoot(fen);
    if (GetRoot()->FirstChild) Search();
    ProbeDeadline = NO_DEADLINE;

    PartidaGlobal.TiempoLimite = moveTime;
    AnnounceBestMove(GetRoot()->BestByReal());
    CompleteLastStep();  // the answer need not wait for this
}

void BStar::Start(int moveTime) {
    *this = BStar();
    StartTime = RealTimeMs();
    TimeLimit = std::max(moveTime, RESERVE_MS) - RESERVE_MS;
    ProbeBudget = BudgetPerExpansion(moveTime);

    PartidaGlobal.Profundidad = ProbeDepth;
    PartidaGlobal.ProfundidadInfo = ProbeDepth + (ProbeDepth < std::numeric_limits<int>::max());
    PartidaGlobal.LimpiaPila();
}

bool BStar::ReuseSubtree(const char* fen) {
    TreeNode* const oldRoot = GetRoot();
    TreeNode* const found = FindByFen(oldRoot, fen);
    if (!found || found->SubtreeSize == 0) return false;
    SetRoot(found);
    FreeTree(oldRoot);
    return FreeNodeCount() >= MIN_FREE_NODES;
}

void BStar::PlantRoot(const char* fen) {
    const std::string position = fen;  // it may be the text of a node of the old tree
    ResetPool();
    SetRoot(NewNode());
    CopyText(GetRoot()->Fen, position);
    Expand(GetRoot(), CHALLENGE);
}

std::int64_t BStar::Elapsed() const { return RealTimeMs() - StartTime; }

bool BStar::OutOfTime() const { return PartidaGlobal.Parada || Elapsed() >= TimeLimit; }

void BStar::PrintInfo() const {
    if (!InfoEnabled || !BestNode) return;
    InfoLine line;
    line.Depth = ProbeDepth;
    for (const TreeNode* node = GetRoot(); (node = node->BestByReal());) {
        line.Pv.append(node->MoveText).append(" ");
        ++line.SelDepth;
    }
    line.Centipawns = Sign(Rival(BestNode->Color)) * BestNode->RealVal;
    if (EsMate(line.Centipawns))
        line.MateIn = (line.Centipawns > 0 ? 1 : -1) * MovesToMate(BestNode);

    // These two are measures of the expansions made, not counts of nodes.
    line.TimeMs = std::max<std::int64_t>(Elapsed(), 1);
    line.Nodes = Expansions * line.TimeMs;
    line.Nps = std::int64_t{Expansions} * 10000000 / line.TimeMs;
    line.Print();
}

void AnnounceBestMove(const TreeNode* best) {
    CopyText(PartidaGlobal.MejorJugada, best ? best->MoveText : "");
    Print("bestmove %s\n", best ? best->MoveText : TEXTO_SIN_JUGADA);
}

int SquareFromMoveText(std::string_view text) {
    return 8 * (CharAt(text, 2) - 'a') + (CharAt(text, 3) - '1');
}
