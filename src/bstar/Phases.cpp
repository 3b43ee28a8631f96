// The two phases of B*.
#include "bstar/BStar.h"
#include "bstar/ThreadPool.h"

namespace {

// A verification that has begun may finish this many expansions, and one more, past the time limit.
constexpr int OVERTIME_EXPANSIONS = 3;

// Draws, stalemates, and whatever else leaves nothing to hope or fear.
bool LooksDrawn(const TreeNode* node) { return node->RealVal == 0 && node->OptVal == 0; }

}  // namespace

void BStar::Search() {
    Player = GetRoot()->Color;
    while (ChallengeBestMove() && VerifyBestMove()) {}
    PrintInfo();
}

void BStar::FollowBestMove() {
    const TreeNode* const before = BestNode;
    SetBestNode();
    if (BestNode == before) return;
    ExpansionsAtPvChange = Expansions;
    PrintInfo();
}

// ---- The first phase: can another move overtake the best one?

bool BStar::ChallengeBestMove() {
    for (;;) {
        FollowBestMove();
        if (IsMate(GetRoot()->RealVal) || TimeLimit == 0) return false;
        TreeNode* const leaf = SelectChallenge();
        if (!leaf) return true;

        if (!Expand(leaf, CHALLENGE)) return false;
        // A leaf that turns out to be a repetition leaves its parent's values as they are.
        BackUp(CHALLENGE, leaf->IsDraw() ? leaf->Parent : leaf);
        if (Expansions > MAX_EXPANSIONS || OutOfTime()) return false;
        if (PhaseExpansions > Phase1Limit || TimeToVerify()) return true;
    }
}

TreeNode* BStar::SelectChallenge() {
    TargetVal = (BestNode->RealVal + SecondOpt()) / 2;
    CalcTreePrbProve(GetRoot());
    if (MaxOtherPrb() < MinPrb) return nullptr;
    TreeNode* const leaf = SelectLeaf(MaxPrbPerSize2(GetRoot()), 1);
    return leaf->MoveCount == 0 ? leaf : nullptr;
}

// The time of the last ten expansions belongs to the second phase.
bool BStar::TimeToVerify() const {
    const std::int64_t margin = credit_nps ? std::int64_t{ProbeBudget} * -10000 / credit_nps : 0;
    return Elapsed() >= TimeLimit + margin;
}

// ---- The second phase: can the opponent pull the best move down to its rivals?

bool BStar::VerifyBestMove() {
    AimBelowRivals();
    if (OutOfTime()) return false;
    ProbeRoot();
    if (OutOfTime()) return false;

    PhaseExpansions = 0;
    do {
        FollowBestMove();
        AimBelowRivals();
        CalcTreePrbDisprove(GetRoot());
        TreeNode* const leaf = SelectLeafByPlayer(BestNode);
        if (LooksDrawn(leaf)) return true;

        if (!Expand(leaf, VERIFY)) return false;
        if (leaf->IsDraw()) return true;
        // A mate or stalemate is backed up only when the first phase comes across it.
        if (leaf->FirstChild) BackUp(VERIFY, leaf);
        if (Expansions > MAX_EXPANSIONS || PartidaGlobal.Parada) return false;
    } while (PhaseExpansions <= Phase2Limit &&
             (PhaseExpansions <= OVERTIME_EXPANSIONS || !OutOfTime()));

    PhaseExpansions = 0;
    return !OutOfTime();
}

void BStar::AimBelowRivals() { TargetVal = SecondReal() - Sign(Player); }

// Expansions ask only for the player's hopes. The opponent's are filled in here, more cheaply.
void BStar::ProbeTree(int /*color*/, TreeNode* node) {
    WalkTree(node, [this](TreeNode* parent) {
        PostOptimisticProbes(parent);
        WorkerPool.WaitUntilIdle();
        for (TreeNode* child : parent->Children()) CalcPrb(child);
        return true;
    });
}

void BStar::PostOptimisticProbes(TreeNode* node) {
    for (TreeNode* child : node->Children()) {
        if (child->OptVal != UNDEFINED) continue;
        if (OutOfTime()) return;
        WorkerPool.Dispatch(child, true, ProbeDepth);
    }
}
