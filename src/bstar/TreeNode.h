#pragma once

#include <limits>

#include "board/Jugada.h"
#include "search/Valores.h"

// A value that is not known yet.
constexpr int UNDEFINED = 999999;

// Throughout the tree, White wants values high and Black wants them low.
constexpr int Sign(int color) { return color == BLANCAS ? 1 : -1; }
constexpr bool IsBetter(int color, int value, int than) {
    return color == BLANCAS ? value > than : value < than;
}
constexpr int WorstFor(int color) { return -Sign(color) * UNDEFINED; }
constexpr int MatedValue(int color) { return -Sign(color) * MATE; }

// Whether a value in the tree stands for a mate. The bound is one above that of EsMate.
constexpr int MATE_BOUND = 29950;
constexpr bool IsMate(int value) { return value > MATE_BOUND || value < -MATE_BOUND; }

// A position in the B* tree. Its three values belong to the side that moved into it: what that
// side expects from the move, what it may hope for, and what it has to fear.
struct alignas(64) TreeNode {
    static constexpr int DRAW = -1;  // the MoveCount of a repetition

    TreeNode* Parent = nullptr;
    TreeNode* FirstChild = nullptr;
    TreeNode* Next = nullptr;  // the next sibling, or the next free node
    int Color = BLANCAS;       // the side to move
    int OptVal = UNDEFINED;    // optimistic: the value if the mover could move again
    int RealVal = UNDEFINED;   // realistic: the probe's value, or the best child's
    int PessVal = UNDEFINED;   // pessimistic: what the opponent may hope for
    double Prb = 0.0;          // the probability of reaching the search's target
    int ProbeVal = 0;          // the node's own probe value; UNDEFINED while it waits for one
    int MoveCount = 0;         // the number of children, or DRAW
    CJugada Move{};            // the move that leads here
    int SubtreeSize = 0;       // the expanded nodes in the subtree, this one included
    // Scans of a node's children read only the fields above, which fill one cache line.
    char Fen[92] = "";
    char MoveText[8] = "";

    // What is known of the subtree for as long as nothing in it changes: that no node below lacks
    // its OptVal and, for each phase, the Prb that it has for some goal (see BStar::Goal).
    static constexpr int NO_GOAL = std::numeric_limits<int>::min();
    bool OptimismKnown = false;
    int KnownGoal[2] = {NO_GOAL, NO_GOAL};
    double KnownPrb[2] = {};

    void Forget() {
        OptimismKnown = false;
        KnownGoal[0] = KnownGoal[1] = NO_GOAL;
    }

    enum Relative : int { PARENT, FIRST_CHILD, NEXT_SIBLING, LAST_CHILD };
    TreeNode* Get(int which) const;

    // Appends a child.
    void Add(TreeNode* New);

    bool IsDraw() const { return MoveCount == DRAW; }

    // The children, for a range-based for.
    class Siblings;
    Siblings Children() const;

    // The best child for the side to move, the first among equals; null if none qualifies.
    TreeNode* BestByReal() const;
    TreeNode* BestByOpt() const;
    TreeNode* BestByPess() const;
    TreeNode* BestByRealPerSize() const;

    // Prb, discounted for the effort already spent here, so that the search spreads out.
    double PrbPerSize() const;
    // The first child with the largest PrbPerSize above `floor`, or null.
    TreeNode* BestByPrbPerSize(double floor = 0.0) const;
    // The likeliest child apart from the best one and those valued as draws, or null.
    TreeNode* SecondByPrb() const;
};

class TreeNode::Siblings {
public:
    explicit Siblings(TreeNode* first) : Current(first) {}

    Siblings begin() const { return *this; }
    Siblings end() const { return Siblings(nullptr); }
    TreeNode* operator*() const { return Current; }
    void operator++() { Current = Current->Next; }
    bool operator==(const Siblings&) const = default;

private:
    TreeNode* Current;
};

inline TreeNode::Siblings TreeNode::Children() const { return Siblings(FirstChild); }

// Walks down to a leaf, by best RealVal and by PrbPerSize in turn. It stops early at a node where
// no child qualifies. prepare(node) is called before a node's children are compared.
TreeNode* SelectLeaf(TreeNode* node, int startWithReal, auto prepare) {
    for (bool byReal = startWithReal;; byReal = !byReal) {
        prepare(node);
        TreeNode* const child = byReal ? node->BestByReal() : node->BestByPrbPerSize();
        if (!child) return node;
        node = child;
    }
}

inline TreeNode* SelectLeaf(TreeNode* node, int startWithReal) {
    return SelectLeaf(node, startWithReal, [](TreeNode*) {});
}

// The number of moves from the top of its tree to the node, but at least 1.
int DistanceFromRoot(const TreeNode* node);

// Walks `top` and what lies below it, depth first. enter(node) says whether to go into the node's
// children; leave(node) follows once they are done. A forced line can make the tree far deeper than
// the call stack, so the walk finds its way back by the parent links.
void WalkTree(TreeNode* top, auto enter, auto leave) {
    for (TreeNode* node = top;; node = node->Next) {
        while (enter(node) && node->FirstChild) node = node->FirstChild;
        for (;; node = node->Parent) {
            leave(node);
            if (node == top) return;
            if (node->Next) break;
        }
    }
}

void WalkTree(TreeNode* top, auto enter) {
    WalkTree(top, enter, [](TreeNode*) {});
}
