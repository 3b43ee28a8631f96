// The fixed pool that every tree node comes from, and the root of the tree that lives in it. The
// tree outlives its search, so that the next one can start from a part of it.
#pragma once

#include "bstar/TreeNode.h"

constexpr int POOL_SIZE = 700000;

extern TreeNode* const NodePool;

// A node in its constructed state, or null when all are in use.
TreeNode* NewNode();
int FreeNodeCount();

// Releases the node, its descendants and its later siblings. If the root is one of those others, it
// is cut loose with its subtree and kept.
void FreeTree(TreeNode* node);

// Makes every node free at once. No tree is left.
void ResetNodePool();

void SetRoot(TreeNode* node);
TreeNode* GetRoot();
