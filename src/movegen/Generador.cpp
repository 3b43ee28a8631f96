// Move generation. The order in which moves are written here shapes every search, so it is fixed.
#include <algorithm>

#include "movegen/Sort.h"

namespace {

constexpr bool CAPTURANDO = true, SIN_CAPTURAR = false;

// The squares strictly between two on one rank.
constexpr Bitboard Entre(int una, int otra) {
    // Subtracting two powers of two leaves the bits from the lower square + 1 up to the higher
    // square - 1. For squares 4 and 7 that is 128 - 32 = 96, bits 5 and 6, in whichever order they
    // are given. Neighbours give 0. The two squares must differ, or the subtraction wraps around.
    return Bit(std::max(una, otra)) - Bit(std::min(una, otra) + 1);
}

}  // namespace

template <bool CAPTURAS>
Bitboard CSort::Destinos() const {
    // The two masks share no square, so a piece's move falls into either the capture stage or the
    // quiet stage, not both.
    return CAPTURAS ? Ocupacion[Rival(ColorJuegan)] : ~Ocupadas();
}

template <int PIEZA, bool CAPTURAS>
CJugada* CSort::Anota(CJugada* fin, int desde, Bitboard destinos) const {
    while (destinos) {
        // PopLsb also clears the bit it returns, which is what ends the loop. The check flag
        // covers only checks by the moved piece itself, from its new square.
        const int hasta = PopLsb(destinos), captura = CAPTURAS ? PiezaEn(hasta) : NINGUNA;
        *fin++ = CJugada::Nueva(PIEZA, desde, hasta, captura, Holds(CasillasDeJaque(PIEZA), hasta));
    }
    return fin;
}

template <int PIEZA, bool CAPTURAS>
CJugada* CSort::AnotaPiezas(CJugada* fin) const {
    const Bitboard ocupadas = Ocupadas(), destinos = Destinos<CAPTURAS>();
    for (Bitboard piezas = Piezas[PIEZA][ColorJuegan]; piezas;) {
        const int desde = PopLsb(piezas);
        fin = Anota<PIEZA, CAPTURAS>(fin, desde, PieceAttacks<PIEZA>(ocupadas, desde) & destinos);
    }
    return fin;
}

// Squares that only a pawn guards stay in: those moves are found illegal later.
template <bool CAPTURAS>
CJugada* CSort::AnotaRey(CJugada* fin) const {
    const int rey = PosReyes[ColorJuegan], rival = Rival(ColorJuegan);
    for (Bitboard pasos = AttackTable[REY][rey] & Destinos<CAPTURAS>(); pasos;) {
        const int hasta = PopLsb(pasos);
        // The king still counts as a blocker in Ocupadas. With the king on e1 and an enemy rook on
        // a1, f1 therefore looks unguarded and the move is listed; like the pawn case, it is left
        // to the legality test.
        if (Atacantes(rival, hasta, Ocupadas()) & ~Piezas[PEON][rival]) continue;
        *fin++ = CJugada::Nueva(REY, rey, hasta, PiezaEn(hasta));
    }
    return fin;
}

CJugada* CSort::AnotaCoronaciones(CJugada* fin, int desde, int hasta) const {
    // The four promotions share one destination, so the captured piece is looked up once. It is
    // NINGUNA when the pawn goes straight ahead.
    const int captura = PiezaEn(hasta);
    for (const int corona : {DAMA, TORRE, ALFIL, CABALLO}) {
        const bool jaque = Holds(CasillasDeJaque(corona), hasta);
        *fin++ = CJugada::Nueva(PEON, desde, hasta, captura, jaque, corona);
    }
    return fin;
}

// Captures, then captures en passant, then promotions straight ahead.
template <int COLOR>
CJugada* CSort::AnotaCapturasDePeon(CJugada* fin) const {
    const Bitboard peones = Piezas[PEON][COLOR], enemigas = Ocupacion[Rival(COLOR)];

    // Enemy men are treated as pawns of their own colour: the squares they would attack are those
    // from which our pawns can take them. A black man on d5 "attacks" c4 and e4, just where a
    // white pawn must stand to capture it. Pawns with nothing to take are thus never visited.
    for (Bitboard atacantes = peones & AllPawnAttacks(Rival(COLOR), enemigas); atacantes;) {
        const int desde = PopLsb(atacantes);
        if (FilaRelativa(COLOR, desde) != FILA_SEPTIMA) {
            fin = Anota<PEON, CAPTURANDO>(fin, desde, PawnAttacks(COLOR, desde) & enemigas);
            continue;
        }
        // Each capture from the seventh rank lands on the last one, so it becomes four moves.
        for (Bitboard destinos = PawnAttacks(COLOR, desde) & enemigas; destinos;) {
            fin = AnotaCoronaciones(fin, desde, PopLsb(destinos));
        }
    }

    // After a null move the square is still set, but on the other side's rank.
    if (FilaRelativa(COLOR, EnPasant) == FILA_AL_PASO) {
        const bool jaque = Holds(CasillasDeJaque(PEON), EnPasant);
        // At most two pawns can stand beside the target. The victim is given as PEON outright,
        // because the destination square itself is empty and PiezaEn could not find it.
        for (Bitboard vecinos = peones & PawnAttackers(COLOR, EnPasant); vecinos;) {
            *fin++ = CJugada::Nueva(PEON, PopLsb(vecinos), EnPasant, PEON, jaque, NINGUNA, true);
        }
    }

    for (Bitboard septima = peones & RelativeRankMask(COLOR, FILA_SEPTIMA); septima;) {
        const int desde = PopLsb(septima), hasta = desde + Avance(COLOR);
        // These promotions take nothing but change material, so they go out with the captures.
        // AnotaAvances masks out the seventh rank, or they would be listed twice.
        if (!Holds(Ocupadas(), hasta)) fin = AnotaCoronaciones(fin, desde, hasta);
    }
    return fin;
}

// Pawn steps that do not promote.
template <int COLOR>
CJugada* CSort::AnotaAvances(CJugada* fin) const {
    // Leaving out the two edge ranks keeps `uno` and `dos` on the board for each pawn that
    // remains.
    constexpr Bitboard SIN_AVANCE =
        RankMask(0) | RankMask(7) | RelativeRankMask(COLOR, FILA_SEPTIMA);
    const Bitboard ocupadas = Ocupadas(), jaques = CasillasDeJaque(PEON);
    for (Bitboard peones = Piezas[PEON][COLOR] & ~SIN_AVANCE; peones;) {
        const int desde = PopLsb(peones), uno = desde + Avance(COLOR), dos = uno + Avance(COLOR);
        // A blocked first square rules out the double step as well, so both are skipped.
        if (Holds(ocupadas, uno)) continue;
        *fin++ = CJugada::Nueva(PEON, desde, uno, NINGUNA, Holds(jaques, uno));
        if (FilaRelativa(COLOR, desde) != FILA_INICIAL || Holds(ocupadas, dos)) continue;
        *fin++ = CJugada::Nueva(PEON, desde, dos, NINGUNA, Holds(jaques, dos));
    }
    return fin;
}

CJugada* CSort::AnotaEnroques(CJugada* fin) const {
    const int color = ColorJuegan;
    const auto atacada = [&](int casilla) { return Atacantes(Rival(color), casilla, Ocupadas()); };
    for (const Enroque& enroque : ENROQUES[color]) {
        // A set bit in Enroques means that the right is gone: castling goes on only if none of the
        // bits in Derechos is set.
        if (Enroques & enroque.Derechos) continue;
        // All squares between king and rook must be empty, including the one next to the rook on
        // the queen's side that the king does not cross.
        if (Ocupadas() & Entre(enroque.ReyDesde, enroque.TorreDesde)) continue;
        // A FEN can grant the right with either man somewhere else.
        if (PosReyes[color] != enroque.ReyDesde) continue;
        if (!Holds(Piezas[TORRE][color], enroque.TorreDesde)) continue;
        // The king may not castle out of check, across an attacked square or into check.
        // TorreHasta is the square it crosses. These tests come last because they are the costly
        // ones.
        if (atacada(enroque.ReyDesde) || atacada(enroque.TorreHasta) || atacada(enroque.ReyHasta)) {
            continue;
        }
        *fin++ = CJugada::Nueva(REY, enroque.ReyDesde, enroque.ReyHasta);
    }
    return fin;
}

int CSort::GeneraCapturas() {
    // The result is the end of the list counted from Lista, not the number of moves added, so
    // callers assign it to NumJugadas.
    CJugada* fin = Lista + Actual;
    // Among equal weights SeleccionaMejor takes the first it meets. Knight takes rook and bishop
    // takes rook weigh the same in the main search, and the knight's move stands ahead because it
    // is listed here first.
    fin = AnotaPiezas<CABALLO, CAPTURANDO>(fin);
    fin = AnotaRey<CAPTURANDO>(fin);
    fin = ColorJuegan == BLANCAS ? AnotaCapturasDePeon<BLANCAS>(fin)
                                 : AnotaCapturasDePeon<NEGRAS>(fin);
    fin = AnotaPiezas<DAMA, CAPTURANDO>(fin);
    fin = AnotaPiezas<TORRE, CAPTURANDO>(fin);
    fin = AnotaPiezas<ALFIL, CAPTURANDO>(fin);
    return static_cast<int>(fin - Lista);
}

int CSort::GeneraTranquilas() {
    // Writing starts on top of the terminator, behind the losing captures that are still waiting.
    // NumJugadas is updated here, so the caller must not add the result again.
    CJugada* const principio = Lista + NumJugadas;
    CJugada* fin = AnotaEnroques(principio);
    fin = AnotaPiezas<CABALLO, SIN_CAPTURAR>(fin);
    fin = AnotaPiezas<ALFIL, SIN_CAPTURAR>(fin);
    fin = AnotaPiezas<TORRE, SIN_CAPTURAR>(fin);
    fin = AnotaPiezas<DAMA, SIN_CAPTURAR>(fin);
    fin = ColorJuegan == BLANCAS ? AnotaAvances<BLANCAS>(fin) : AnotaAvances<NEGRAS>(fin);
    fin = AnotaRey<SIN_CAPTURAR>(fin);
    const int nuevas = static_cast<int>(fin - principio);
    NumJugadas += nuevas;
    return nuevas;
}
