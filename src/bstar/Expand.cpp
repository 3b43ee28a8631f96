// Turning a leaf into an inner node.
#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

#include "board/Evaluador.h"
#include "board/PositionHistory.h"
#include "bstar/BStar.h"
#include "bstar/ThreadPool.h"
#include "common/Text.h"
#include "movegen/Ply.h"

namespace {

void SetAllValues(TreeNode* node, int value) {
    node->OptVal = node->RealVal = node->PessVal = value;
}

void MarkAsDraw(TreeNode* node) {
    SetAllValues(node, 0);
    node->MoveCount = TreeNode::DRAW;
}

// An expansion at one of the player's nodes also asks what each move may hope for.
bool WantsOptimism(const TreeNode* node) { return node->Color == GetRoot()->Color; }

std::ptrdiff_t CountMen(std::string_view fen) {
    return std::ranges::count_if(fen.substr(0, fen.find(' ')), [](char c) { return c > '9'; });
}

void DropChildren(TreeNode* node) {
    FreeTree(std::exchange(node->FirstChild, nullptr));
    node->MoveCount = 0;
}

}  // namespace

bool BStar::Expand(TreeNode* SelectedNode, int /*phase*/) {
    // Held throughout: probes that share this stack use the frames, and killers, above it.
    PLY ply(0);
    ++PhaseExpansions;
    ++Expansions;
    TreeChanged = true;
    if (LastStep) LastStep->Expanded = SelectedNode;
    for (TreeNode* node = SelectedNode; node; node = node->Parent) node->Forget();

    const bool isRoot = SelectedNode == GetRoot();
    if (!isRoot && IsRepetition(SelectedNode)) {
        MarkAsDraw(SelectedNode);
        CalcLeafPrb(SelectedNode);
        return true;
    }
    assert(SelectedNode->MoveCount == 0);

    Board.LeeFen(SelectedNode->Fen);
    SelectedNode->Color = Board.Turno;
    if (isRoot) {
        SelectedNode->PessVal = WorstFor(Board.Turno);
        SelectedNode->OptVal = -SelectedNode->PessVal;
    }
    ply.Inicializa(&Board, 0);

    const bool complete = AddChildren(SelectedNode, ply) && ProbeChildren(SelectedNode);
    if (!complete && !isRoot) {
        DropChildren(SelectedNode);
        return false;
    }
    if (!complete) KeepValuedRootMoves();

    if (SelectedNode->FirstChild) {
        ValueFromChildren(SelectedNode);
    } else {
        SetAllValues(SelectedNode, ply.Frame->EstoyEnJaque() ? MatedValue(Board.Turno) : 0);
    }
    SelectedNode->SubtreeSize = 1;
    UpdateSubtreeSizes(SelectedNode);
    return complete;
}

// One child for each legal move. False if the pool runs dry.
bool BStar::AddChildren(TreeNode* node, PLY& ply) {
    while (const CJugada move = ply.SiguienteLegal()) {
        TreeNode* const aux = NewNode();
        if (!aux) return false;
        assert(aux->OptVal <= UNDEFINED);
        assert(aux->PessVal <= UNDEFINED);
        aux->Move = move;
        CopyText(aux->MoveText, JugadaATexto(move));
        ply.Mueve(move);
        aux->Color = Board.Turno;
        Board.EscribeFen(aux->Fen);
        ply.DesMueve(move);
        node->Add(aux);
        ++node->MoveCount;
    }
    return true;
}

// False if the probes had to give up.
bool BStar::ProbeChildren(TreeNode* node) {
    if (node->MoveCount == 0) return true;
    ChildBudget = ProbeBudget / (2 * node->MoveCount);  // up to two probes each
    for (TreeNode* child : node->Children()) {
        if (IsRepetition(child)) {
            MarkAsDraw(child);
            continue;
        }
        // One side's hope is the other's fear. Below a Black root an open hope arrives as
        // -UNDEFINED, which ProbeOptimism does not take for a missing value.
        child->OptVal = node->PessVal;
        child->PessVal = node->OptVal;
        child->RealVal = MatedValue(child->Color);
        child->ProbeVal = UNDEFINED;
        WorkerPool.Dispatch(child, WantsOptimism(node), FixedDepth ? ProbeDepth : ChildBudget);
    }
    WorkerPool.WaitUntilIdle();
    return !ProbesMustStop();
}

// There must be an answer, and a repetition must not become it for want of any other: if no probe
// at all came back, the first move that waited for one takes its static value.
void BStar::KeepValuedRootMoves() {
    TreeNode* const root = GetRoot();
    TreeNode* first = root->FirstChild;
    while (first && first->IsDraw()) first = first->Next;
    bool anyProbed = false;
    for (const TreeNode* child : root->Children()) {
        anyProbed |= !child->IsDraw() && child->ProbeVal != UNDEFINED;
    }
    if (first && !anyProbed) {
        Board.LeeFen(first->Fen);
        EvaluadorGlobal.PreparaTablas(Board);
        first->ProbeVal = first->RealVal = Board.Puntos;
    }

    for (TreeNode** link = &root->FirstChild; TreeNode* const child = *link;) {
        if (child->ProbeVal != UNDEFINED) {
            link = &child->Next;
            continue;
        }
        *link = std::exchange(child->Next, nullptr);
        FreeTree(child);
        --root->MoveCount;
    }
}

void BStar::ValueFromChildren(TreeNode* node) const {
    for (TreeNode* child : node->Children()) CalcLeafPrb(child);
    node->RealVal = node->BestByReal()->RealVal;
    if (!WantsOptimism(node)) return;
    if (const TreeNode* hope = node->BestByOpt()) node->OptVal = hope->OptVal;
}

TreeNode* BStar::FindByFen(TreeNode* node, const char* fen) {
    if (!node) return nullptr;
    const auto men = CountMen(fen);
    TreeNode* found = nullptr;
    WalkTree(node, [&](TreeNode* candidate) {
        if (!found && candidate != node && std::strcmp(candidate->Fen, fen) == 0) found = candidate;
        // Men never come back, so the position cannot lie below one that has fewer.
        return !found && candidate->FirstChild && CountMen(candidate->Fen) >= men;
    });
    return found;
}

int BStar::IsRepetition(const TreeNode* node) {
    for (const TreeNode* above = node->Parent; above; above = above->Parent) {
        if (above->Color == node->Color && std::strcmp(above->Fen, node->Fen) == 0) return 1;
    }
    return GameHistory.Contains(node->Fen);
}

void BStar::UpdateSubtreeSizes(TreeNode* node) {
    while ((node = node->Parent)) {
        node->SubtreeSize = 1;
        for (const TreeNode* child : node->Children()) node->SubtreeSize += child->SubtreeSize;
    }
}
