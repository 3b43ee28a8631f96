// The two phases of B*.
#include <chrono>
#include <thread>
#include <utility>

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
    while (ChallengeBestMove() && VerifyBestMove()) SleepIfNothingChanged();
    PrintInfo();
}

// A round that changed nothing would only repeat itself until the time is up.
void BStar::SleepIfNothingChanged() {
    if (std::exchange(TreeChanged, false)) return;
    while (!OutOfTime()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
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
    BeginStep(CHALLENGE);
    if (MaxOtherPrb() < MinPrb) return nullptr;
    TreeNode* const leaf =
        SelectLeaf(MaxPrbPerSize2(GetRoot()), 1, [this](TreeNode* node) { RefreshChildren(node); });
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
    if (!ProbeOptimism(GetRoot())) {
        // These probabilities are seen only in a tree that ends here: any step replaces them.
        CalcPrbBelow(GetRoot());
        LastStep.reset();
        return false;
    }

    PhaseExpansions = 0;
    do {
        FollowBestMove();
        AimBelowRivals();
        BeginStep(VERIFY);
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

void BStar::ProbeTree(int /*color*/, TreeNode* node) {
    ProbeOptimism(node);
    CalcPrbBelow(node);
}

// Expansions ask only for the player's hopes. The opponent's are filled in here, more cheaply.
bool BStar::ProbeOptimism(TreeNode* node) {
    WalkTree(node, [this](TreeNode* parent) {
        if (!parent->FirstChild || parent->OptimismKnown || OutOfTime()) return false;
        parent->Forget();
        for (TreeNode* child : parent->Children()) {
            if (child->OptVal != UNDEFINED) continue;
            WorkerPool.Dispatch(child, true, ProbeDepth);
            TreeChanged = true;
        }
        return true;
    });
    WorkerPool.WaitUntilIdle();
    if (OutOfTime()) return false;

    // Only now is it certain that no probe was given up.
    WalkTree(node, [](TreeNode* parent) {
        if (!parent->FirstChild || parent->OptimismKnown) return false;
        parent->OptimismKnown = true;
        return true;
    });
    return true;
}
