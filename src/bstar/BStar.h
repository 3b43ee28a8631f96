// The B* search, which chooses the engine's move.
//
// B* does not try to value the root exactly; it tries to show that one move is better than the
// rest. It sets a target value between the best move and its rivals, estimates for every node how
// likely it is to reach the target, and expands the leaf most likely to settle the matter. Two
// phases take turns: the first looks for a rival that can overtake the best move, the second looks
// for a flaw in the best move itself. docs/how-it-works.md draws an example.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/Diagrama.h"
#include "bstar/NodePool.h"
#include "movegen/Ply.h"

// The node limit of the probes that only fill in optimistic values; with FixedDepth, of all probes.
extern int ProbeDepth;
extern bool FixedDepth;
// Sets both, for the rest of the process.
void SetFixedProbeDepth(int limit);

// The speed, in nodes a second, from which the probes' budget is reckoned.
extern int credit_nps;

// One search. The tree that it grows is the pool's, and stays there for the next.
class BStar {
public:
    static constexpr int MAX_EXPANSIONS = 8000;
    static constexpr int DEFAULT_MOVE_TIME_MS = 60000;
    // The end of the move time that is kept for finishing an expansion and answering.
    static constexpr int RESERVE_MS = 15;
    enum Phase : int { CHALLENGE, VERIFY };

    CDiagrama Board;               // where an expansion plays its moves
    int ExpansionsAtPvChange = 0;  // Expansions when BestNode last changed
    int Expansions = 0;
    std::int64_t StartTime = 0;    // in RealTimeMs
    int ProbeBudget = 0;           // the nodes for all the probes of one expansion
    int ChildBudget = 0;           // one probe's share of them
    double MinPrb = 0.01;          // a rival less likely than this is not followed up
    int TargetVal = -UNDEFINED;    // a Prb is the chance of getting this far
    TreeNode* BestNode = nullptr;  // the root's best child
    int TimeLimit = 0;             // in milliseconds; 0 for the root's expansion alone
    int Player = BLANCAS;          // whom the engine is searching for
    int PhaseExpansions = 0;
    int Phase1Limit = 72;  // a phase hands over when PhaseExpansions is above its limit
    int Phase2Limit = 40;
    bool InfoEnabled = true;

    // ---- A whole search (Go.cpp)

    // Searches a playable position, given as EscribeFen writes it, for PartidaGlobal.TiempoLimite,
    // and prints "bestmove". A stop asked for before the call is forgotten.
    void Go(const char* fen);
    // The same, but honours such a stop.
    void GoUnlessStopped(const char* fen);
    // Go on a fixed test position.
    void GoTest();
    static void ResetPool() { ResetNodePool(); }
    // Prints the best line and its score.
    void PrintInfo() const;

    // ---- The two phases (Phases.cpp)

    // Grows the tree below the root until a mate, the limit on expansions, the time, or a stop.
    void Search();
    // Gives an optimistic value to every node below this one that lacks it, then CalcPrb to all.
    void ProbeTree(int color, TreeNode* node);
    void ProbeRoot() { ProbeTree(GetRoot()->Color, GetRoot()); }

    // ---- Growing the tree (Expand.cpp)

    // Gives a leaf its children and their values, or finds it to be a draw, a mate or a stalemate.
    // False when time, a stop or a full pool got in the way: the leaf is then as it was, except
    // that the root keeps what moves it can answer with.
    bool Expand(TreeNode* SelectedNode, int phase);
    // The first node below `node`, depth first, with this position; or null.
    static TreeNode* FindByFen(TreeNode* node, const char* fen);
    // Whether the node's position has occurred above it or in the game.
    static int IsRepetition(const TreeNode* node);
    // Recounts SubtreeSize in the node's ancestors.
    static void UpdateSubtreeSizes(TreeNode* node);

    // ---- Probabilities (Probability.cpp)

    // A leaf's true value is taken to lie anywhere between RealVal and its optimistic value,
    // evenly.
    void CalcLeafPrb(TreeNode* node) const;
    // The bare ratio of that rule, whoever the player is.
    void CalcPrb(TreeNode* node) const;
    // The chance that all the children reach the target, and that of the likeliest (-1 for none).
    static double Product(const TreeNode* node, int phase = CHALLENGE);
    static double MaxChildPrb(const TreeNode* node);
    // Sets Prb in a whole subtree: the player needs one move that reaches the target, and needs it
    // after every reply.
    void CalcTreePrbProve(TreeNode* node);
    // The same, but with the roles exchanged at `node` itself.
    void CalcTreePrbDisprove(TreeNode* node);
    // Sets the Prb of `target` from its children's, by the rule for the colour of `reference`.
    void UpdatePrbNode(const TreeNode* reference, TreeNode* target) const;
    // Does so for every ancestor, with the roles exchanged.
    void UpdatePrbUp(TreeNode* node) const;

    // ---- Backing values up (BackUp.cpp)

    // Recomputes the three values of every ancestor of the node.
    static void BackUp(int phase, TreeNode* node);
    // Recomputes those of one node from its children's.
    static void BackUpNode(int phase, TreeNode* node);
    static void BackUpReal(TreeNode* node);
    static void BackUpPess(TreeNode* node);
    static void BackUpOpt(TreeNode* node);
    // What a node hopes for is what its children have to fear.
    static void SetChildrenPess(TreeNode* node);

    // ---- Choosing among the moves (Selection.cpp)

    static TreeNode* BestChild(const TreeNode* node) { return node->BestByReal(); }
    void SetBestNode() { BestNode = BestChild(GetRoot()); }
    // Of the root's children other than BestNode: the best RealVal, the OptVal that goes with it,
    // and the largest Prb.
    int SecondReal() const;
    int SecondOpt() const;
    double MaxOtherPrb() const;
    // The best OptVal among all the root's children.
    static int CalcBestOpt();
    // The child with the largest PrbPerSize; the second passes over those without a chance.
    static TreeNode* MaxPrbPerSize(const TreeNode* node) { return node->BestByPrbPerSize(-1.0); }
    static TreeNode* MaxPrbPerSize2(const TreeNode* node) { return node->BestByPrbPerSize(); }
    // Walks down to a leaf: by PrbPerSize at the player's nodes, by best RealVal at the opponent's.
    // During a step it refreshes the probabilities as it goes.
    TreeNode* SelectLeafByPlayer(TreeNode* node);
    static int NodeDepth(const TreeNode* node) { return DistanceFromRoot(node); }

private:
    void Start(int moveTime);
    // Makes the old tree's node for this position the root, if it was expanded and leaves room.
    bool ReuseSubtree(const char* fen);
    // Drops the old tree, and expands a new root.
    void PlantRoot(const char* fen);
    std::int64_t Elapsed() const;
    // Whether TimeLimit has passed, or a stop has been asked for.
    bool OutOfTime() const;

    // The phases. Each says whether the search goes on.
    bool ChallengeBestMove();
    bool VerifyBestMove();
    // Updates BestNode, and reports a change.
    void FollowBestMove();
    // The leaf where a rival of the best move has its best chance, or null.
    TreeNode* SelectChallenge();
    bool TimeToVerify() const;
    void AimBelowRivals();
    // The two halves of ProbeTree. The first says whether it had time to finish.
    bool ProbeOptimism(TreeNode* node);
    void CalcPrbBelow(TreeNode* node) const;
    void SleepIfNothingChanged();
    bool TreeChanged = false;  // in the current round of the two phases

    // Sets an inner node's Prb by the rule of the other colour.
    void UpdatePrbReversed(TreeNode* node) const { UpdatePrbNode(node->FirstChild, node); }

    // A step of the search acts as if it had set Prb in the whole tree, but computes only what it
    // looks at (LazyPrb.cpp).
    struct Step {
        Phase Kind;
        int Target;
        TreeNode* Expanded = nullptr;
    };
    // Stands for the player and the target together: all that a Prb depends on besides the subtree.
    int Goal() const { return 2 * TargetVal + Player; }
    // Brings the Prb of the root and of its children up to date for TargetVal.
    void BeginStep(Phase phase);
    // Does so for the children of one node on the step's way down.
    void RefreshChildren(TreeNode* node);
    // Fills in the Prb that the last step did not look at, for whoever reads the tree.
    void CompleteLastStep();
    std::optional<Step> LastStep;

    // The stages of Expand.
    bool AddChildren(TreeNode* node, PLY& ply);
    bool ProbeChildren(TreeNode* node);
    void KeepValuedRootMoves();
    void ValueFromChildren(TreeNode* node) const;
};

// Prints "bestmove" and leaves its text in PartidaGlobal.MejorJugada; null for no move.
void AnnounceBestMove(const TreeNode* best);

// The target square of a move such as e2e4, counted up the files: a1 is 0, a2 is 1, b1 is 8.
int SquareFromMoveText(std::string_view text);
