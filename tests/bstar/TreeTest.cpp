/*
 * Tests the node pool and the calculations on trees built by hand. NewRoot and AddChild lay out
 * small trees with chosen values; the tests then ask for best children, compute chances of
 * reaching TargetVal, back values up or dump the tree as text. Many cases run for both colours
 * with the signs turned over, because values are seen from White's side. Search holds the player
 * and the target, so these are set before chances are computed.
 */
#include "bstar/TreeLog.h"
#include "support/Trees.h"

namespace {

using Pool = WithTree;
using Tree = WithTree;

TEST_F(Pool, KeepsTheNewRootsSubtreeAndTakesTheRestBack) {
    TreeNode* const old = NewRoot();
    TreeNode *a = AddChild(old), *b = AddChild(old), *c = AddChild(old, 5), *d = AddChild(b);
    EXPECT_EQ(old, NodePool);
    EXPECT_EQ(old->Get(TreeNode::LAST_CHILD), c);
    // SetRoot has to cut b off from its parent and siblings first; FreeTree would otherwise reach
    // it through the old root.
    SetRoot(b);
    FreeTree(old);
    EXPECT_EQ(b->Get(TreeNode::PARENT), nullptr);
    EXPECT_EQ(b->Get(TreeNode::NEXT_SIBLING), nullptr);
    EXPECT_EQ(b->Get(TreeNode::FIRST_CHILD), d);
    EXPECT_EQ(FreeNodeCount(), POOL_SIZE - 2);
    // Released nodes are handed out again in the order old, a, c, and come back reset: c has lost
    // its value of 5.
    for (const TreeNode* released : {old, a, c}) EXPECT_EQ(NewNode(), released);
    EXPECT_EQ(c->RealVal, UNDEFINED);
}

// The tree is a single chain as long as the pool, the worst case for a walk that would recurse
// once per level.
TEST_F(Pool, HoldsWalksAndReleasesTheDeepestTree) {
    TreeNode* leaf = NewRoot(BLANCAS, START);
    while (FreeNodeCount() > 0) leaf = AddChild(leaf, 10, 30);
    EXPECT_EQ(NewNode(), nullptr);
    CopyText(leaf->Fen, "8/8");

    EXPECT_EQ(BStar::FindByFen(GetRoot(), "8/8"), leaf);
    EXPECT_EQ(BStar::NodeDepth(leaf), POOL_SIZE - 1);
    Search.TargetVal = 20;
    Search.CalcTreePrbProve(GetRoot());
    // The leaf's range from 10 to 30 lies half beyond the target of 20, and along a chain of only
    // children the chance goes up unchanged.
    EXPECT_EQ(GetRoot()->Prb, 0.5);
    Search.ProbeRoot();
    CTreeLog().Dump();
    EXPECT_THAT(ReadFile("tree.txt"), EndsWith(" 10 Opt 30 Pess 999999 Prb 0.500 \n"));
    FreeTree(GetRoot());
    EXPECT_EQ(FreeNodeCount(), POOL_SIZE);
}

TEST_F(Tree, QueriesTakeTheFirstOfTheBestForTheSideToMove) {
    for (const int color : {BLANCAS, NEGRAS}) {
        const int s = Sign(color);
        TreeNode* const root = NewRoot(color);
        EXPECT_EQ(root->BestByReal(), nullptr);
        TreeNode* const a = AddChild(root, 10 * s, UNDEFINED, UNDEFINED);
        // A child whose OptVal is UNDEFINED is passed over, so there is no best one yet.
        EXPECT_EQ(root->BestByOpt(), nullptr);
        TreeNode *b = AddChild(root, 30 * s, 50 * s, 0), *c = AddChild(root, 30 * s, 60 * s, 0);
        TreeNode* const d = AddChild(root, 30 * s, 70 * s, -s);
        // Three children share the value 30, and the first of them wins.
        EXPECT_EQ(root->BestByReal(), b);
        EXPECT_EQ(root->BestByOpt(), d);
        EXPECT_EQ(root->BestByPess(), b);
        // CalcBestOpt does not pass over UNDEFINED but compares it as a plain large number: the
        // greatest for White, while for Black -70 is still the least.
        EXPECT_EQ(BStar::CalcBestOpt(), color == BLANCAS ? UNDEFINED : -70);

        Search.Player = color;
        Search.SetBestNode();
        EXPECT_EQ(Search.SecondReal(), 30 * s);
        EXPECT_EQ(Search.SecondOpt(), 70 * s);

        EXPECT_EQ(BStar::MaxPrbPerSize(root), a);
        EXPECT_EQ(BStar::MaxPrbPerSize2(root), nullptr);
        // The chance of b, 0.9, is weighed against a subtree of 9 and so falls to about 0.1,
        // behind the 0.4 of a.
        a->Prb = 0.4, b->Prb = 0.9, b->SubtreeSize = 9;
        EXPECT_EQ(root->BestByPrbPerSize(), a);
        EXPECT_EQ(root->BestByRealPerSize(), c);
        EXPECT_EQ(root->SecondByPrb(), a);
        EXPECT_EQ(Search.MaxOtherPrb(), 0.4);
    }
}

TEST_F(Tree, ALeafsChanceIsTheShareOfItsRangeBeyondTheTarget) {
    const struct {
        int real, opt;
        double leaf, bare;
    } cases[] = {{120, 80, 1, 0.5}, {50, 80, 0, 0}, {50, 250, 0.75, 0.75}, {100, 100, 1, 0}};
    for (const int player : {BLANCAS, NEGRAS}) {
        const int s = Sign(player);
        Search.Player = player;
        Search.TargetVal = 100 * s;
        for (const auto& [real, opt, leaf, bare] : cases) {
            TreeNode* const move = AddChild(NewRoot(player), real * s, opt * s);
            // At the reply, where the opponent has moved, the player's hope is held in PessVal and
            // not in OptVal.
            TreeNode* const reply = AddChild(move, real * s, UNDEFINED, opt * s);
            for (TreeNode* node : {move, reply}) {
                Search.CalcLeafPrb(node);
                EXPECT_EQ(node->Prb, leaf) << real << " " << opt;
                Search.CalcPrb(node);
                EXPECT_EQ(node->Prb, bare) << real << " " << opt;
            }
        }
    }
}

TEST_F(Tree, ThePlayerNeedsOneMoveAndEveryReply) {
    TreeNode* const root = NewRoot();
    TreeNode *a = AddChild(root), *b = AddChild(root, 0, 400);
    TreeNode* const reply = AddChild(a, 0, 200);
    AddChild(a, 0, 200);
    Search.TargetVal = 100;
    Search.CalcTreePrbProve(root);
    // Each reply has a chance of 0.5 and the player must survive both, hence 0.5 * 0.5. At the
    // root one good move is enough, so the larger chance counts: (400 - 100) / 400 = 0.75.
    EXPECT_EQ(a->Prb, 0.25);
    EXPECT_EQ(root->Prb, 0.75);
    EXPECT_EQ(SelectLeaf(root, 0), b);
    EXPECT_EQ(SelectLeaf(root, 1), reply);
    Search.CalcTreePrbDisprove(root);
    EXPECT_EQ(root->Prb, 0.25 * 0.75);
    Search.UpdatePrbUp(reply);
    EXPECT_EQ(root->Prb, 0.5 * 0.75);
}

TEST_F(Tree, BackingUpExchangesTheBoundsAndLengthensMates) {
    TreeNode* const move = AddChild(NewRoot(), 0, 1, 2);
    TreeNode* const reply = AddChild(move, 29990, -UNDEFINED, -29990);
    BStar::BackUp(BStar::CHALLENGE, reply);
    // The reply's PessVal becomes the move's OptVal, one point nearer to zero, as for any mate.
    // Its OptVal is undefined, so the move keeps its own PessVal of 2. At the root the bounds
    // change places once more.
    EXPECT_THAT(std::tie(move->RealVal, move->OptVal, move->PessVal), FieldsAre(29989, -29989, 2));
    const TreeNode& root = *GetRoot();
    EXPECT_THAT(std::tie(root.RealVal, root.OptVal, root.PessVal), FieldsAre(29988, 2, -29988));
    BStar::SetChildrenPess(GetRoot());
    EXPECT_EQ(move->PessVal, root.OptVal);
}

TEST_F(Tree, IsDumpedWithALineForEachForkAndEnd) {
    // Sets the move and its text as well, since these are what the dump shows.
    const auto add = [](TreeNode* parent, int from, int to, int real) {
        TreeNode* const child = AddChild(parent, real, 1, 2);
        child->Move = CJugada::Nueva(PEON, from, to);
        CopyText(child->MoveText, JugadaATexto(child->Move));
        return child;
    };
    TreeNode* const root = NewRoot(BLANCAS, START);
    TreeNode *low = add(root, D2, D4, 10), *high = add(root, E2, E4, 30);
    add(root, A2, A3, -5);
    add(low, D7, D5, 10);
    add(add(high, C7, C5, 40), G1, F3, 40);
    add(high, E7, E5, 30)->Prb = 0.25;

    CTreeLog().Dump();
    // Moves without an alternative share one line, as in "c7c5 g1f3", and a fork starts new,
    // indented ones. e2e4 comes before d2d4 although it was added later, and a2a3, the worst move,
    // does not appear.
    EXPECT_THAT(ReadFile("tree.txt"),
                AllOf(StartsWith("Root " + START + " \n\n       +---+"),
                      EndsWith("h\n\nRoot " + START + " \n\nSelected move e2e4\n\n" +
                               "Root Node Value:      999999 Opt 999999 Pess 999999 Prb 0.000 \n"
                               "      e2e4 30 Opt 1 Pess 2 Prb 0.000 \n"
                               "           c7c5 g1f3 40 Opt 1 Pess 2 Prb 0.000 \n"
                               "           e7e5 30 Opt 1 Pess 2 Prb 0.250 \n"
                               "      d2d4 d7d5 10 Opt 1 Pess 2 Prb 0.000 \n")));
    CTreeLog().PrintRootChildren();
    EXPECT_THAT(ReadFile("tree.txt"),
                EndsWith("Jugada a2a3 Real -5 Opt 1 SubtreeSize 0 Prb 0.000000\n"));
}

}  // namespace
