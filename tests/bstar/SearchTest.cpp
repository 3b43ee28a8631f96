/*
 * Tests the search from its parts up to whole runs. Probes give a node its values through
 * WorkerPool, Expand turns a leaf into a node with children, and Go sets the budgets, picks or
 * builds a root and repeats expansions until time or the pool runs out. The tests share the global
 * tree, pool, game history and stop flag, and many shrink the pool by taking nodes with NewNode
 * and leaving them unused. Values are seen from White's side, so a mated Black counts as MATE.
 */
#include "bstar/SearchThread.h"
#include "common/Clock.h"
#include "support/Trees.h"

namespace {

// The tests read the values as soon as Probed returns, without waiting for the pool, so the job
// has to be finished by the time Dispatch comes back.
class Probes : public WithTree {
protected:
    static TreeNode* Probed(const std::string& fen) {
        TreeNode* const node = NewRoot(BoardOf(fen).Turno, fen);
        node->ProbeVal = UNDEFINED;
        WorkerPool.Dispatch(node, true, 0);
        return node;
    }
};

TEST_F(Probes, GiveHopesForChecksAndThreats) {
    const std::pair<std::string, int> cases[] = {
        {CHECKMATED, MATE},
        {"6k1/8/8/8/8/8/5PPP/r5K1 w - -", -MATE},
        // One side could mate at once if it had the move.
        {"6k1/5ppp/8/8/8/8/8/R3K3 b - -", 5210},
        {"r3k3/8/8/8/8/8/5PPP/6K1 w - -", -4930},
    };
    for (const auto& [fen, hope] : cases) EXPECT_EQ(Probed(fen)->OptVal, hope) << fen;

    const std::pair<std::string, int> checks[] = {{"R5k1/5pp1/7p/8/8/8/8/4K3 b - -", 2600},
                                                  {"R5k1/8/8/8/8/8/8/4K3 b - -", 2000},
                                                  {"4k3/8/8/8/8/8/4BPP1/r5K1 w - -", -2000}};
    for (const auto& [fen, bonus] : checks) {
        // The bonus comes on top of the board's own score and favours the side that gives check:
        // plus 2000 with Black in check, minus 2000 with White.
        EXPECT_EQ(Probed(fen)->OptVal, BoardOf(fen).Puntos + bonus) << fen;
    }
    EXPECT_EQ(Probed("R5k1/5pp1/8/8/1qqq4/8/7P/7K b - -")->OptVal, 0);
}

TEST_F(Probes, ThatGiveUpLeaveNoValue) {
    // The position has to take longer than these 20 ms to probe, or there would be nothing to give
    // up.
    ProbeDeadline = RealTimeMs() + 20;
    const TreeNode* const node = Probed(ALL_QUEENS);
    // The deadline is global, so it is lifted again for the probes that follow.
    ProbeDeadline = NO_DEADLINE;
    EXPECT_THAT((std::array{node->ProbeVal, node->RealVal, node->OptVal}), Each(UNDEFINED));
}

using ProbeThreads = WithTree;

TEST_F(ProbeThreads, FinishEveryJobWhateverTheirNumber) {
    // Covers growing, shrinking, more threads than allowed, and none at all. The count is held
    // between 1 and MAX_WORKERS, and the last round, with one, leaves every worker stopped.
    for (const int count : {4, 2, 300, 0}) {
        WorkerPool.SetThreads(count);
        EXPECT_EQ(WorkerPool.Count, std::clamp(count, 1, MAX_WORKERS));
        TreeNode* const root = NewRoot(NEGRAS);
        for (int i = 0; i < 2500; ++i) {  // more than the queue holds
            TreeNode* const job = AddChild(root);
            CopyText(job->Fen, MATE_IN_ONE);
            job->ProbeVal = UNDEFINED;
            WorkerPool.Dispatch(job, true, 1);
        }
        // Jobs may still be running when the last one has been handed over, so the values can be
        // read only after this.
        WorkerPool.WaitUntilIdle();
        EXPECT_TRUE(WorkerPool.AllIdle());
        for (const TreeNode* job : root->Children()) ASSERT_EQ(job->OptVal, 29998) << count;
    }
    EXPECT_TRUE(WorkerPool.AllStopped());
    Workers[0].WorkerIndex = 0;
}

// Expanded insists that the expansion succeeds and returns the same node, so that calls can be
// nested.
class Expansion : public WithTree {
protected:
    TreeNode* Expanded(TreeNode* node) {
        EXPECT_TRUE(Search.Expand(node, BStar::CHALLENGE));
        return node;
    }
};

TEST_F(Expansion, MakesAChildForEachLegalMoveInOrder) {
    Search.ProbeBudget = 1000;
    TreeNode* const root = Expanded(NewRoot(BLANCAS, KIWIPETE));
    Lines moves;
    for (const TreeNode* child : root->Children()) moves.push_back(child->MoveText);
    EXPECT_EQ(moves, LegalMoves(KIWIPETE));
    // Half of the probe budget is shared among the 48 moves: 1000 / 96 gives 10 in whole numbers.
    EXPECT_EQ(Search.ChildBudget, 1000 / (2 * 48));
    EXPECT_EQ(SquareFromMoveText("a1b3"), 10);
}

// The position after b1c3 has already occurred in the game, and after g1f3 g8f6 f3g1 the move f6g8
// returns to the root; both must be draws.
TEST_F(Expansion, FindsRepetitionsInTheLineAndInTheGame) {
    GameHistory.Append("rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/R1BQKBNR b KQkq - ");
    TreeNode* node = Expanded(NewRoot(BLANCAS, START));
    EXPECT_TRUE(ChildOf(node, "b1c3")->IsDraw());
    for (const char* move : {"g1f3", "g8f6", "f3g1"}) node = Expanded(ChildOf(node, move));
    EXPECT_TRUE(ChildOf(node, "f6g8")->IsDraw());
    EXPECT_FALSE(ChildOf(node, "f6e4")->IsDraw());

    TreeNode* const leaf = ChildOf(GetRoot(), "e2e4");
    // Appended after the leaf was made, so only its expansion can notice the repetition. That
    // fifth call counts in Expansions but adds nothing to the root's SubtreeSize.
    GameHistory.Append(leaf->Fen);
    EXPECT_TRUE(Expanded(leaf)->IsDraw());
    EXPECT_EQ(GetRoot()->SubtreeSize, 4);
    EXPECT_EQ(Search.Expansions, 5);
}

// Neither position has a legal move; being in check decides between MATE and 0.
TEST_F(Expansion, ValuesMateAndStalemate) {
    EXPECT_EQ(Expanded(NewRoot(NEGRAS, CHECKMATED))->RealVal, MATE);
    EXPECT_EQ(Expanded(NewRoot(NEGRAS, STALEMATED))->RealVal, 0);
}

TEST_F(Expansion, ThatIsGivenUpLeavesItsLeafAsItWas) {
    TreeNode* const leaf = Expanded(NewRoot(BLANCAS, START))->FirstChild;
    // Includes the root's size and the free nodes, so that a half-made set of children or a lost
    // node would show.
    const auto state = [&] {
        return std::tuple(leaf->FirstChild, leaf->MoveCount, leaf->SubtreeSize, leaf->RealVal,
                          leaf->OptVal, GetRoot()->SubtreeSize, FreeNodeCount());
    };
    auto before = state();
    PartidaGlobal.Para();
    EXPECT_FALSE(Search.Expand(leaf, BStar::CHALLENGE));
    EXPECT_EQ(state(), before);

    // Clears the stop, so that the second refusal can only come from the pool: Black has 20
    // replies and 10 nodes are free.
    PartidaGlobal.Parada = 0;
    while (FreeNodeCount() > 10) NewNode();
    // Taken again because filling the pool has changed the number of free nodes.
    before = state();
    EXPECT_FALSE(Search.Expand(leaf, BStar::CHALLENGE));
    EXPECT_EQ(state(), before);
}

// Unlike a leaf, a root that is given up keeps some children, since a move has to be played. Here
// they are the repetition e1e2 and one other move, whose modest positive value beats the draw.
TEST_F(Expansion, OfTheRootThatIsGivenUpOffersMoreThanARepetition) {
    GameHistory.Append("6k1/5ppp/8/8/8/8/4K3/R7 b - - ");
    TreeNode* const root = NewRoot(BLANCAS, MATE_IN_ONE);
    Search.ProbeBudget = 1000000000;
    PartidaGlobal.Para();
    EXPECT_FALSE(Search.Expand(root, BStar::CHALLENGE));
    EXPECT_TRUE(ChildOf(root, "e1e2")->IsDraw());
    EXPECT_EQ(root->MoveCount, 2);
    EXPECT_THAT(root->BestByReal()->RealVal, AllOf(Gt(0), Lt(500)));
}

class WholeSearch : public WithTree {
protected:
    Lines Go(const std::string& fen, int moveTime) {
        PartidaGlobal.TiempoLimite = moveTime;
        return SplitLines(OutputOf([&] { Search.Go(fen.c_str()); }));
    }

    // Leaves a tree in which the reply to the first move has been expanded, and returns that reply.
    TreeNode* GrowTwoPlies() {
        Go(START, 1);
        TreeNode* const move = GetRoot()->FirstChild;
        Search.Expand(move, BStar::CHALLENGE);
        Search.Expand(move->FirstChild, BStar::CHALLENGE);
        return move->FirstChild;
    }

    // Hangs dummies below one of the node's children until only `room` nodes are free.
    static void FillPool(TreeNode* node, int room) {
        node = node->Get(TreeNode::LAST_CHILD);
        while (FreeNodeCount() > room) node = AddChild(node, 0, 0, 0);
    }
};

TEST_F(WholeSearch, DerivesItsBudgetsFromTheMoveTime) {
    // The limit is the move time less 15, while the budget grows with the whole time: 1000 gives
    // 985 and 12444, and 15 gives 0 and 186. A time of 0 is replaced by 60000.
    const int cases[][3] = {{0, 59985, 746666}, {1000, 985, 12444}, {15, 0, 186}};
    for (const auto& [moveTime, limit, budget] : cases) {
        Go(CHECKMATED, moveTime);
        EXPECT_EQ(Search.TimeLimit, limit);
        EXPECT_EQ(Search.ProbeBudget, budget);
        EXPECT_EQ(PartidaGlobal.TiempoLimite, moveTime ? moveTime : 60000);
        EXPECT_STREQ(PartidaGlobal.MejorJugada, "");
    }
}

TEST_F(WholeSearch, ReusesOnlyASubtreeThatWasExpanded) {
    TreeNode* const reply = GrowTwoPlies();
    Go(reply->Fen, 1);
    EXPECT_EQ(GetRoot(), reply);
    EXPECT_EQ(Search.Expansions, 0);
    // Only the reply and its children are still in use; the rest of the old tree has gone back to
    // the pool.
    EXPECT_EQ(FreeNodeCount(), POOL_SIZE - 1 - reply->MoveCount);

    // This child was never expanded, so a new root is built and expanded once.
    Go(reply->FirstChild->Fen, 1);
    EXPECT_EQ(Search.Expansions, 1);
}

TEST_F(WholeSearch, GivesUpASubtreeThatLeavesNoRoom) {
    TreeNode* const reply = GrowTwoPlies();
    // With no node free, keeping the subtree would leave nothing to search with, so Go has to
    // release it and start afresh.
    FillPool(reply, 0);
    Go(reply->Fen, 1);
    EXPECT_EQ(FreeNodeCount(), POOL_SIZE - 1 - GetRoot()->MoveCount);
}

TEST_F(WholeSearch, EndsWithItsBestMoveWhenThePoolIsFull) {
    Go(START, 1);
    while (FreeNodeCount() > 300) NewNode();
    // Takes the clock out of play, so that the 300 nodes left decide the end. At 20 or more moves
    // for each expansion they last for no more than about 15.
    Search.TimeLimit = 1000000;
    EXPECT_THAT(OutputOf([&] { Search.Search(); }), StartsWith("info depth 4"));
    EXPECT_THAT(Search.Expansions, AllOf(Gt(5), Lt(20)));
    EXPECT_EQ(GetRoot()->MoveCount, 20);
}

TEST_F(WholeSearch, ComputesOnDemandWhatAFullPassGives) {
    for (const std::string& fen : {START, ROOK_ENDING}) {
        Go(fen, 1);
        // A full pool ends the search after a step that has changed nothing.
        SetFixedProbeDepth(4);
        while (FreeNodeCount() > 5000) NewNode();
        Search.TimeLimit = 1000000;
        OutputOf([&] { Search.Search(); });
        // Makes sure that the tree is large enough for the comparison to mean something.
        ASSERT_GT(Search.Expansions, 150);

        std::vector<double> onDemand, full;
        for (const TreeNode* child : GetRoot()->Children()) onDemand.push_back(child->Prb);
        Search.CalcTreePrbProve(GetRoot());
        for (const TreeNode* child : GetRoot()->Children()) full.push_back(child->Prb);
        // The doubles are compared exactly, so both ways have to arrive at the very same results.
        EXPECT_EQ(onDemand, full) << fen;
    }
}

TEST_F(WholeSearch, LeavesTheProbabilitiesOfAFullPassInTheWholeTree) {
    // A reused root, and as little room as it may have: the pool fills before the expansions run
    // out, so that the last step changes nothing.
    SetFixedProbeDepth(1);
    // Expands the root and the reply, so that the Go below finds an expanded subtree to reuse.
    Search.Expand(NewRoot(BLANCAS, ATTACK), BStar::CHALLENGE);
    TreeNode* const root = ChildOf(GetRoot(), "e4g3");
    Search.Expand(root, BStar::CHALLENGE);
    while (FreeNodeCount() > POOL_SIZE / 4) NewNode();
    Go(root->Fen, 600000);
    // Confirms that the pool, and not the time limit, ended the search.
    ASSERT_LT(FreeNodeCount(), 100);

    const auto belowRoot = [&] {
        std::vector<double> chances;
        WalkTree(root, [&](TreeNode* node) {
            if (node != root) chances.push_back(node->Prb);
            return true;
        });
        return chances;
    };
    // Copied before the full pass, which writes its results into the same nodes.
    const std::vector<double> left = belowRoot();
    Search.CalcTreePrbProve(root);
    EXPECT_EQ(left, belowRoot());
}

TEST_F(WholeSearch, PrintsTheLengthOfTheMateFound) {
    // The value at the end of the best line, the line's length, and the score to show.
    const std::tuple<int, int, std::string> cases[] = {
        {MATE, 1, "mate 1"},    {29997, 1, "mate 2"},  {MATE, 3, "mate 2"},   {29998, 2, "mate 2"},
        {-29998, 1, "mate -1"}, {-MATE, 4, "mate -2"}, {29949, 1, "cp 29949"}};
    for (const int color : {BLANCAS, NEGRAS}) {
        for (const auto& [value, plies, score] : cases) {
            TreeNode* node = NewRoot(color);
            // The sign makes each value count for the side at the root, so both colours must print
            // the same score.
            for (int i = 0; i < plies; ++i) node = AddChild(node, Sign(color) * value);
            BStar::BackUp(BStar::CHALLENGE, node);
            Search.SetBestNode();
            EXPECT_THAT(OutputOf([&] { Search.PrintInfo(); }), HasSubstr(" score " + score + " "));
        }
    }
}

using SearchThreads = WithTree;

TEST_F(SearchThreads, TakeEachOthersPlace) {
    // The clock cannot end the search within the test, so it ends by being replaced, and must
    // still report its move exactly once.
    PartidaGlobal.TiempoLimite = 10000000;
    const Lines lines = SplitLines(OutputOf([] {
        EXPECT_EQ(StartSearchThread(StartPosFen), 0);
        StartIdleThread(nullptr);
        CancelSearchThread();
    }));
    EXPECT_THAT(lines, Contains(StartsWith("bestmove ")).Times(1));
}

}  // namespace
