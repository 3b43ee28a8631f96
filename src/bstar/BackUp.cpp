// Carrying the three values from children to their ancestors.
#include <cstdlib>

#include "bstar/BStar.h"

namespace {

// Seen from one ply higher up, a mate is one ply further away.
int OnePlyUp(int value) {
    if (!IsMate(value)) return value;
    return value > 0 ? value - 1 : value + 1;
}

// The open bounds handed down from the root are no values, and do not come back up.
void TakeBound(int& bound, int childBound) {
    if (std::abs(childBound) <= MATE) bound = OnePlyUp(childBound);
}

}  // namespace

void BStar::BackUp(int phase, TreeNode* node) {
    while ((node = node->Parent)) BackUpNode(phase, node);
}

void BStar::BackUpNode(int /*phase*/, TreeNode* node) {
    BackUpReal(node);
    BackUpPess(node);
    BackUpOpt(node);
}

void BStar::BackUpReal(TreeNode* node) {
    if (const TreeNode* best = node->BestByReal()) node->RealVal = OnePlyUp(best->RealVal);
}

void BStar::BackUpPess(TreeNode* node) {
    if (const TreeNode* best = node->BestByOpt()) TakeBound(node->PessVal, best->OptVal);
}

void BStar::BackUpOpt(TreeNode* node) {
    if (const TreeNode* best = node->BestByPess()) TakeBound(node->OptVal, best->PessVal);
}

void BStar::SetChildrenPess(TreeNode* node) {
    for (TreeNode* child : node->Children()) child->PessVal = node->OptVal;
}
