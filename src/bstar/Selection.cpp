// The best move's rivals at the root, and the way down to a leaf.
#include <algorithm>

#include "bstar/BStar.h"

// Judges from Player's side, not by the colour at the root. With no rival to the best move the
// result stays at WorstFor(Player), which is -999999 for White.
int BStar::SecondReal() const {
    int second = WorstFor(Player);
    for (const TreeNode* child : GetRoot()->Children()) {
        if (child != BestNode && IsBetter(Player, child->RealVal, second)) second = child->RealVal;
    }
    return second;
}

// Follows the rival with the best RealVal and, among equals, the one with the better OptVal. With
// White to move and rivals of real 40 opt 90, real 40 opt 120 and real 30 opt 300, it returns 120.
// Without a rival it returns 0.
int BStar::SecondOpt() const {
    const int color = GetRoot()->Color;
    int real = WorstFor(color), hope = 0;
    for (const TreeNode* child : GetRoot()->Children()) {
        if (child == BestNode) continue;
        if (IsBetter(color, child->RealVal, real) ||
            (child->RealVal == real && IsBetter(color, child->OptVal, hope))) {
            real = child->RealVal;
            hope = child->OptVal;
        }
    }
    return hope;
}

double BStar::MaxOtherPrb() const {
    double largest = 0.0;
    for (const TreeNode* child : GetRoot()->Children()) {
        if (child != BestNode) largest = std::max(largest, child->Prb);
    }
    return largest;
}

int BStar::CalcBestOpt() {
    const int color = GetRoot()->Color;
    int best = WorstFor(color);
    for (const TreeNode* child : GetRoot()->Children()) {
        if (IsBetter(color, child->OptVal, best)) best = child->OptVal;
    }
    return best;
}

TreeNode* BStar::SelectLeafByPlayer(TreeNode* node) {
    while (node) {
        if (LastStep) RefreshChildren(node);
        // Player's turns go by MaxPrbPerSize and the opponent's by BestChild. A null from either
        // ends the descent at the current node.
        TreeNode* const child = node->Color == Player ? MaxPrbPerSize(node) : BestChild(node);
        if (!child) break;
        node = child;
    }
    return node;
}
