#pragma once

#include "bstar/TreeNode.h"
#include "common/File.h"

// Appends the tree of the last search to "tree.txt", for people to read.
class CTreeLog {
public:
    OutputFile File;

    // Opens the file and draws the root's position.
    CTreeLog();

    // Writes the move chosen and the expanded part of the tree.
    void Dump();
    // Writes a line for each fork and each end below `node`. Their moves begin just below `stop`.
    void DumpSubtree(const TreeNode* node, const TreeNode* stop);
    // One such line: indentation for the depth of `stop`, the moves from there, and the values.
    void PrintNode(const TreeNode* node, const TreeNode* stop);

    // A line of figures for each child.
    void PrintChildren(const TreeNode* node);
    void PrintRootChildren();

    [[gnu::format(printf, 2, 3)]] void Printf(const char* format, ...);
};
