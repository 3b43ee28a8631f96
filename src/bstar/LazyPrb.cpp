// Probabilities on demand.
//
// A step chooses its leaf by the probabilities of the whole tree, yet only the path to the last
// expansion can have changed since the previous step, and each phase keeps its target for long
// stretches. So every inner node remembers its Prb for each phase, an expansion makes its ancestors
// forget, and a step recomputes no more than what was forgotten.
#include <utility>

#include "bstar/BStar.h"

void BStar::BeginStep(Phase phase) {
    LastStep = Step{phase, TargetVal};
    TreeNode* const root = GetRoot();
    RefreshChildren(root);
    if (phase == CHALLENGE) {
        UpdatePrbNode(root, root);
    } else {
        UpdatePrbReversed(root);
    }
}

void BStar::RefreshChildren(TreeNode* node) {
    const int phase = LastStep->Kind, goal = Goal();
    const auto isStale = [&](const TreeNode* below) {
        return below->FirstChild && below->KnownGoal[phase] != goal;
    };
    const auto setPrb = [&](TreeNode* below) {
        if (!below->FirstChild) return CalcLeafPrb(below);
        if (isStale(below)) {
            UpdatePrbNode(below, below);
            below->KnownGoal[phase] = goal;
            below->KnownPrb[phase] = below->Prb;
        }
        below->Prb = below->KnownPrb[phase];
    };
    for (TreeNode* child : node->Children()) WalkTree(child, isStale, setPrb);
}

// The step's own path already has its probabilities, from before the expansion changed the tree.
void BStar::CompleteLastStep() {
    if (!LastStep) return;
    const Step step = *std::exchange(LastStep, std::nullopt);
    TargetVal = step.Target;
    const TreeNode* onPath = step.Expanded;
    for (const TreeNode* node = onPath ? onPath->Parent : GetRoot(); node; node = node->Parent) {
        for (TreeNode* child : node->Children()) {
            if (child != onPath) CalcTreePrbProve(child);
        }
        onPath = node;
    }
}
