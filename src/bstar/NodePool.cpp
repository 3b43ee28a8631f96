#include "bstar/NodePool.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace {

// Nodes are constructed as they are handed out. Touching all of them beforehand would cost tens of
// milliseconds, which a first move on a short clock does not have.
alignas(TreeNode) std::byte Storage[POOL_SIZE * sizeof(TreeNode)];
int NeverUsedFrom = 0;

TreeNode* FreeNodes = nullptr;  // the released nodes, latest first
int NodesInUse = 0;
TreeNode* Root = nullptr;

// Empties a link, and returns the node behind it that is to be released.
TreeNode* Unlink(TreeNode*& link) {
    TreeNode* const node = std::exchange(link, nullptr);
    if (!node || node != Root) return node;
    Root->Parent = nullptr;
    return std::exchange(Root->Next, nullptr);
}

}  // namespace

TreeNode* const NodePool = reinterpret_cast<TreeNode*>(Storage);

TreeNode* NewNode() {
    if (NodesInUse == POOL_SIZE) return nullptr;
    ++NodesInUse;
    return std::construct_at(FreeNodes ? std::exchange(FreeNodes, FreeNodes->Next)
                                       : NodePool + NeverUsedFrom++);
}

int FreeNodeCount() { return POOL_SIZE - NodesInUse; }

// Parent is reused as the way back to the node that led here, so no stack is needed.
void FreeTree(TreeNode* node) {
    if (node) node->Parent = nullptr;
    while (node) {
        TreeNode* onward = Unlink(node->FirstChild);
        if (!onward) onward = Unlink(node->Next);
        if (onward) {
            onward->Parent = node;
            node = onward;
            continue;
        }
        node->Next = std::exchange(FreeNodes, node);
        --NodesInUse;
        node = node->Parent;
    }
}

void ResetNodePool() {
    FreeNodes = Root = nullptr;
    NeverUsedFrom = NodesInUse = 0;
}

void SetRoot(TreeNode* node) { Root = node; }

TreeNode* GetRoot() { return Root; }
