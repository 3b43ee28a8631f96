/*
 * Writes the searched tree as indented text, folding moves without alternatives into one line. The
 * constructor opens the file and draws the root's position; Dump then prints a heading and hands
 * the root to DumpSubtree. That walk asks ListedChildren which children matter, and PrintNode
 * recovers a line's moves from the parent links. The tree is only read, and must not change during
 * the walk.
 */
#include "bstar/TreeLog.h"

#include <utility>
#include <vector>

#include "board/Diagrama.h"
#include "bstar/NodePool.h"

namespace {

// The children worth a line: those that were expanded, and the best one.
std::vector<const TreeNode*> ListedChildren(const TreeNode* node) {
    std::vector<const TreeNode*> listed;
    const TreeNode* const best = node->BestByReal();
    if (!best) return listed;
    for (const TreeNode* child : node->Children()) {
        if (child->FirstChild) listed.push_back(child);
    }
    // An expanded best child was already added by the loop, so only an unexpanded one is added
    // here and no child is listed twice.
    if (!best->FirstChild) listed.push_back(best);

    // Highest first, and equal values in the same order on every platform, so that dumps compare.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        for (std::size_t j = i + 1; j < listed.size(); ++j) {
            // Plain numeric order for both colours: with Black to move, the mover's best child
            // comes last.
            if (listed[j]->RealVal > listed[i]->RealVal) std::swap(listed[i], listed[j]);
        }
    }
    return listed;
}

}  // namespace

CTreeLog::CTreeLog() {
    if (!File.Append("tree.txt") || !GetRoot()) return;
    Printf("Root %s\n", GetRoot()->Fen);
    CDiagrama board;
    board.LeeFen(GetRoot()->Fen);
    board.Imprime(File.Stream());
}

void CTreeLog::Dump() {
    const TreeNode* const root = GetRoot();
    if (!File.IsOpen() || !root) return;
    const TreeNode* const best = root->BestByReal();
    Printf("Root %s\n", root->Fen);
    Printf("\nSelected move %s\n", best ? best->MoveText : TEXTO_SIN_JUGADA);
    Printf("\nRoot Node Value:");
    DumpSubtree(root, nullptr);
}

void CTreeLog::DumpSubtree(const TreeNode* node, const TreeNode* stop) {
    // Each entry pairs a node with the fork its printed moves start from. The stack is on the
    // heap, so a very long forced line cannot exhaust the call stack.
    std::vector pending{std::pair{node, stop}};
    while (!pending.empty()) {
        const auto [next, fork] = pending.back();
        pending.pop_back();
        const std::vector<const TreeNode*> listed = ListedChildren(next);
        // A line without forks is shown as one, with the values at its end.
        if (listed.size() == 1) {
            // The fork is handed on unchanged, so the skipped node's move appears later at the
            // front of the same line.
            pending.emplace_back(listed.front(), fork);
            continue;
        }
        PrintNode(next, fork);
        // Pushed in reverse, because the last entry is popped first: the highest child and its
        // whole subtree are printed before the next one.
        for (auto child = listed.rbegin(); child != listed.rend(); ++child) {
            pending.emplace_back(*child, next);
        }
    }
}

void CTreeLog::PrintNode(const TreeNode* node, const TreeNode* stop) {
    std::vector<CJugada> moves;
    // Climbs to `stop`, or to a node without a move, collecting the last move first. Where the
    // climb ends, `above` still has that node and its ancestors left to count for the indentation:
    // a stop one move below the root gives two steps.
    const TreeNode* above = node;
    for (; above && above != stop && above->Move; above = above->Parent)
        moves.push_back(above->Move);

    for (; above; above = above->Parent) Printf("     ");
    // Taken from the back, which puts the moves into playing order.
    for (; !moves.empty(); moves.pop_back()) Printf(" %s", JugadaATexto(moves.back()));
    Printf(" %d Opt %d Pess %d Prb %4.3lf \n", node->RealVal, node->OptVal, node->PessVal,
           node->Prb);
}

void CTreeLog::PrintChildren(const TreeNode* node) {
    for (const TreeNode* child : node->Children()) {
        Printf("Jugada %s Real %d Opt %d SubtreeSize %d Prb %lf\n", JugadaATexto(child->Move),
               child->RealVal, child->OptVal, child->SubtreeSize, child->Prb);
    }
}

void CTreeLog::PrintRootChildren() {
    if (GetRoot()) PrintChildren(GetRoot());
}

void CTreeLog::Printf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    File.VPrintf(format, arguments);
    va_end(arguments);
}
