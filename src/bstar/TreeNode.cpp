/*
 * Links nodes into a tree and picks among a node's children. The selection methods all end in
 * Highest, one pass over the sibling list; BestFor first flips the sign for Black, so that the
 * same scan serves both colours. Nothing is cached, so a choice reflects the values at the moment
 * of the call, and it may be null.
 */
#include "bstar/TreeNode.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// The first child whose score is the highest and above `floor`.
template <typename Score>
TreeNode* Highest(const TreeNode& node, Score floor, auto score) {
    TreeNode* best = nullptr;
    for (TreeNode* child : node.Children()) {
        // The comparison is strict, so the earliest of equal children stays, and a score equal to
        // the starting floor never qualifies.
        if (const Score value = score(*child); value > floor) {
            floor = value;
            best = child;
        }
    }
    return best;
}

// The first child with the best value for the side to move.
TreeNode* BestFor(const TreeNode& node, auto value) {
    // For Black, values of 30 and -20 score -30 and 20, so -20 wins. A value equal to WorstFor
    // scores exactly the floor and is passed over.
    const int sign = Sign(node.Color);
    return Highest(node, -UNDEFINED, [&](const TreeNode& child) { return sign * value(child); });
}

// The same for a bound, which may still be unknown.
TreeNode* BestByBound(const TreeNode& node, int TreeNode::*bound) {
    // UNDEFINED is a large positive number and would look like White's best bound. As WorstFor it
    // falls on the floor instead, so a node with only unknown bounds yields null.
    return BestFor(node, [&](const TreeNode& child) {
        return child.*bound == UNDEFINED ? WorstFor(node.Color) : child.*bound;
    });
}

}  // namespace

TreeNode* TreeNode::Get(int which) const {
    switch (which) {
        case FIRST_CHILD: return FirstChild;
        case NEXT_SIBLING: return Next;
        case LAST_CHILD: {
            TreeNode* last = nullptr;
            for (TreeNode* child : Children()) last = child;
            return last;
        }
        default: return Parent;
    }
}

// Walks the sibling list to its end. Next of the new node is left as it is, so it must be null on
// arrival.
void TreeNode::Add(TreeNode* New) {
    assert(this->Color != New->Color);
    (FirstChild ? Get(LAST_CHILD)->Next : FirstChild) = New;
    New->Parent = this;
}

TreeNode* TreeNode::BestByReal() const {
    return BestFor(*this, [](const TreeNode& child) { return child.RealVal; });
}

TreeNode* TreeNode::BestByOpt() const { return BestByBound(*this, &TreeNode::OptVal); }

TreeNode* TreeNode::BestByPess() const { return BestByBound(*this, &TreeNode::PessVal); }

TreeNode* TreeNode::BestByRealPerSize() const {
    return BestFor(*this, [](const TreeNode& child) {
        // Integer arithmetic throughout: a RealVal of 100 with 10 expanded nodes is divided by 3
        // and gives 33. The minimum of 1 avoids dividing by zero for an unexpanded child.
        return child.RealVal / std::max(static_cast<int>(std::sqrt(child.SubtreeSize)), 1);
    });
}

// A child with Prb 0.6 and 9 expanded nodes scores 0.2, and so gives way to an unexpanded one with
// 0.3.
double TreeNode::PrbPerSize() const { return SubtreeSize ? Prb / std::sqrt(SubtreeSize) : Prb; }

TreeNode* TreeNode::BestByPrbPerSize(double floor) const {
    return Highest(*this, floor, [](const TreeNode& child) { return child.PrbPerSize(); });
}

TreeNode* TreeNode::SecondByPrb() const {
    const TreeNode* const best = BestByReal();
    return Highest(*this, 0.0, [best](const TreeNode& child) {
        // Excluded children score 0.0, which is not above the floor, so they cannot be chosen.
        return &child != best && (child.RealVal != 0 || child.OptVal != 0) ? child.Prb : 0.0;
    });
}

int DistanceFromRoot(const TreeNode* node) {
    int distance = 0;
    for (; node->Parent; node = node->Parent) ++distance;
    return std::max(distance, 1);
}
