/*
 * Checks the questions that a CSort answers about a position without playing a move: whether a
 * move is valid or gives check, who attacks a square, whether an exchange pays, and which men are
 * threatened. A Snapshot sets up the board and its sorter from a FEN, and the answers are compared
 * with the generator's list, with the board's own attack test, or with values worked out by hand.
 */
#include "support/Positions.h"

namespace {

struct Snapshot {
    explicit Snapshot(const std::string& fen) : Board(BoardOf(fen)), Sorter(Board) {}
    CSort* operator->() { return &Sorter; }

    // Board must stay declared before Sorter: members are built in this order, and Sorter is made
    // from the finished Board.
    CDiagrama Board;
    CSort Sorter;
};

TEST(Queries, AgreeWithTheGeneratorAndTheBoard) {
    for (const std::string& fen :
         {KIWIPETE, PROMOTIONS, MOST_MOVES, std::string("8/8/8/8/3pP3/8/2K5/7k b - e3")}) {
        Snapshot position(fen);
        for (int i = 0; i < position.Board.NumJugadas; ++i) {
            const CJugada move = position.Board.Jugadas[i];
            SCOPED_TRACE(fen + " " + JugadaATexto(move));
            EXPECT_TRUE(position->EsJugadaValida(move));
            EXPECT_EQ(position->DaJaque(move), move.desglose.jaque);
        }
        for (int square = A1; square <= H8; ++square) {
            for (const int color : {BLANCAS, NEGRAS}) {
                // EsAtacada takes the side under attack, but CuentaAtacantes takes the side that
                // attacks, hence the Rival below.
                const int attacked = position.Board.EsAtacada(square, color);
                EXPECT_EQ(Snapshot(fen)->EsAtacadaMaps(square, color), attacked) << fen;
                EXPECT_EQ(Snapshot(fen)->CuentaAtacantes(square, Rival(color)) > 0, attacked)
                    << fen;
            }
        }
    }
}

TEST(Queries, ValidityLooksAtMenAndGeometryButNotAtBlockers) {
    Snapshot start(START);
    EXPECT_TRUE(start->EsJugadaValida(CJugada::Nueva(TORRE, A1, A3)));
    // Even a king's jump of four ranks passes, so a true answer does not mean that the move can be
    // played.
    EXPECT_TRUE(start->EsJugadaValida(CJugada::Nueva(REY, E1, E5)));
    for (const CJugada move : {CJugada{}, CJugada::Nueva(PEON, E2, E4, PEON),
                               CJugada::Nueva(PEON, E2, E5), CJugada::Nueva(PEON, E7, E5),
                               CJugada::Nueva(ALFIL, G1, F3), CJugada::Nueva(TORRE, A1, B3),
                               CJugada::Nueva(PEON, E2, D3, PEON, false, NINGUNA, true)}) {
        EXPECT_FALSE(start->EsJugadaValida(move)) << JugadaATexto(move);
    }
}

TEST(Queries, CountAttackersAndFindTheCheapest) {
    Snapshot battery("7k/8/8/8/R7/2P1P3/8/Q3K3 w - -");
    // The queen on a1 stands behind the rook on a4 and is counted through it.
    EXPECT_EQ(battery->CuentaAtacantes(A8, BLANCAS), 2);
    EXPECT_EQ(battery->BalanceAtaque(D4), 4);  // two pawns, the rook, and the queen with it
    // The balance is taken from the side to move: Black's king alone covers g8, which gives 0 - 1.
    EXPECT_EQ(battery->BalanceAtaque(G8), -1);
    // White is to move and the attackers looked for are Black's: a pawn covers d6, a knight is the
    // cheapest on d7, and nothing reaches e4.
    const std::pair<int, int> cheapest[] = {
        {D6, 100}, {D7, 300}, {B8, 500}, {E8, 900}, {E4, CSort::SIN_ATACANTE}};
    for (const auto& [square, value] : cheapest) {
        EXPECT_EQ(Snapshot(START)->MenorAtacante(square), value) << square;
    }
}

TEST(Queries, JudgeCapturesAndPromotions) {
    // The whole exchange counts, not just the first capture. Rook takes a pawn that a pawn defends
    // wins 100 and loses 500; with a lone rook as defender, the second white rook makes it pay.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"4k3/8/2p5/3n4/4P3/8/8/4K3 w - -", "e4d5", true},
        {"4k3/8/2p5/3b4/5N2/8/8/4K3 w - -", "f4d5", false},
        {"4k3/8/8/3b4/5N2/8/8/4K3 w - -", "f4d5", true},
        {"4k3/8/2p5/3p4/8/8/3R4/3RK3 w - -", "d2d5", false},
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - -", "d2d5", true},
        {"8/P6k/8/8/8/8/8/4K3 w - -", "a7a8q", true},
        {"7r/P6k/8/8/8/8/8/4K3 w - -", "a7a8q", false},
        {START, "e2e4", false},
    };
    for (const auto& [fen, move, sound] : cases) {
        Snapshot position(fen);
        EXPECT_EQ(position->CapturaBuena(MoveOf(position.Board, move)), sound) << fen;
    }
}

TEST(Queries, FindTheThreatenedMen) {
    // A defended man is still threatened if its attacker is cheaper: the king covers d2 in the
    // last three rows, which saves the knight from a rook, but not the queen from a rook or the
    // rook from a bishop.
    const std::pair<std::string, Bitboard> cases[] = {
        {"4k3/8/8/3p4/4N3/8/8/4K3 w - -", 0},  // a pawn's threat alone is not looked at
        {"r3k3/8/8/3p4/4N3/8/N7/4K3 w - -", Bit(A2) | Bit(E4)},
        {"3rk3/8/8/8/8/8/3N4/4K3 w - -", 0},
        {"3rk3/8/8/8/8/8/3Q4/4K3 w - -", Bit(D2)},
        {"4k3/8/8/b7/8/8/3R4/4K3 w - -", Bit(D2)},
    };
    for (const auto& [fen, threatened] : cases) {
        Snapshot position(fen);
        position->PiezasAmenazadas();
        EXPECT_EQ(position->Amenazadas, threatened) << fen;
    }
}

}  // namespace
