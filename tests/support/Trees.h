// Small B* trees, made by hand or by a search.
#pragma once

#include "board/PositionHistory.h"
#include "bstar/BStar.h"
#include "bstar/ThreadPool.h"
#include "common/Print.h"
#include "common/Text.h"
#include "support/Positions.h"

// A test that begins with an empty pool and the settings of a new process.
class WithTree : public InScratchFolder {
protected:
    // These are globals that outlive a test; a tree, history, killer or probe setting left by one
    // would change the searches of the next.
    WithTree() {
        LogEnabled = 0;
        ResetNodePool();
        GameHistory.Clear();
        ForgetKillers();
        FixedDepth = false;
        ProbeDepth = 4;
        PartidaGlobal.Parada = 0;
    }

    static TreeNode* NewRoot(int color = BLANCAS, const std::string& fen = "") {
        SetRoot(NewNode());
        GetRoot()->Color = color;
        // The added space matches the one that EscribeFen leaves at the end of a FEN.
        CopyText(GetRoot()->Fen, fen + " ");
        return GetRoot();
    }

    static TreeNode* AddChild(TreeNode* parent, int real = 0, int opt = UNDEFINED,
                              int pess = UNDEFINED) {
        // The child gets the other color, as the sides alternate by level, and MoveCount is raised
        // by hand to match the list.
        TreeNode* const child = NewNode();
        child->Color = Rival(parent->Color);
        child->RealVal = real;
        child->OptVal = opt;
        child->PessVal = pess;
        parent->Add(child);
        ++parent->MoveCount;
        return child;
    }

    static TreeNode* ChildOf(const TreeNode* parent, const std::string& move) {
        for (TreeNode* child : parent->Children()) {
            if (move == child->MoveText) return child;
        }
        // Throwing names the absent move in the test's failure, where a null pointer would crash
        // the caller.
        throw std::runtime_error("no child " + move);
    }

    BStar Search;
};
