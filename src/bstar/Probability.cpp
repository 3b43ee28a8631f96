// How likely a node is to reach the target value.
#include <algorithm>
#include <cassert>

#include "bstar/BStar.h"

namespace {

// The share of the way from `real` to `hope` that lies beyond the target.
double ShareBeyond(int target, int real, int hope) {
    // With real 20, hope 120 and target 70 this is 50 / 100 = 0.5, and the same with all signs
    // reversed. Callers must rule out hope == real, which would divide by zero.
    return std::clamp(static_cast<double>(hope - target) / (hope - real), 0.0, 1.0);
}

}  // namespace

void BStar::CalcLeafPrb(TreeNode* node) const {
    // After the opponent's move, what the opponent has to fear is the player's hope.
    const bool useFear = node->Color == Player && node->OptVal >= UNDEFINED;
    const int hope = useFear ? node->PessVal : node->OptVal;
    if (IsBetter(Player, node->RealVal, TargetVal)) {
        node->Prb = 1.0;
    } else if (IsBetter(Player, TargetVal, hope)) {
        node->Prb = 0.0;
    } else {
        // If hope == real gets this far, the target equals both, and that counts as reached.
        // CalcPrb gives 0.0 for the same three values.
        node->Prb = hope == node->RealVal ? 1.0 : ShareBeyond(TargetVal, node->RealVal, hope);
    }
}

void BStar::CalcPrb(TreeNode* parent) const {
    int hope = parent->OptVal;
    if (hope == UNDEFINED) {
        assert(parent->PessVal != UNDEFINED);
        hope = parent->PessVal;
    }
    parent->Prb = hope == parent->RealVal ? 0.0 : ShareBeyond(TargetVal, parent->RealVal, hope);
}

void BStar::CalcPrbBelow(TreeNode* node) const {
    WalkTree(node, [&](TreeNode* below) {
        if (below != node) CalcPrb(below);
        return true;
    });
}

// The opponent picks the reply, so all of them must reach the target: 0.5 and 0.8 give 0.4.
// Without children the result is 1.0.
double BStar::Product(const TreeNode* node, int /*phase*/) {
    double product = 1.0;
    for (const TreeNode* aux : node->Children()) {
        assert(aux->RealVal < (UNDEFINED - 50));
        product *= aux->Prb;
        if (product == 0.0) return 0.0;
    }
    return product;
}

double BStar::MaxChildPrb(const TreeNode* node) {
    // Below any probability, so it comes back only for a node without children.
    double largest = -1.0;
    for (const TreeNode* child : node->Children()) largest = std::max(largest, child->Prb);
    return largest;
}

void BStar::UpdatePrbNode(const TreeNode* reference, TreeNode* target) const {
    target->Prb = reference->Color == Player ? MaxChildPrb(target) : Product(target);
}

void BStar::UpdatePrbUp(TreeNode* node) const {
    while ((node = node->Parent)) UpdatePrbReversed(node);
}

void BStar::CalcTreePrbProve(TreeNode* node) {
    WalkTree(
        node, [](TreeNode*) { return true; },
        [this](TreeNode* done) {
            // Children must be done before their parent, whose Prb is made from theirs.
            if (done->FirstChild) {
                UpdatePrbNode(done, done);
            } else {
                CalcLeafPrb(done);
            }
        });
}

void BStar::CalcTreePrbDisprove(TreeNode* node) {
    CalcTreePrbProve(node);
    // Replaces what the pass above gave the top node; a leaf keeps its value from CalcLeafPrb.
    if (node->FirstChild) UpdatePrbReversed(node);
}
