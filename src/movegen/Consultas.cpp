// What the sorter's maps can tell about attacks, threats and exchanges.
#include "movegen/Sort.h"

namespace {

// Indexed by kind of piece, with 0 for an empty square. Knight and bishop are equal, so one taking
// the other is an even trade, and the king outweighs whatever it could capture.
constexpr int ValorPieza[7] = {0, 100, 300, 300, 500, 900, 999999};

}  // namespace

// Compares the move's own fields with the board: a piece of the stated kind and colour at the
// origin, the stated capture at the target. Whether the mover's king is left in check is not
// examined.
int CSort::EsJugadaValida(CJugada jugada) const {
    const int desde = jugada.desglose.f, hasta = jugada.desglose.t, pieza = jugada.desglose.pieza;
    if (ColorEn(desde) != ColorJuegan || PiezaEn(desde) != pieza) return 0;
    if (ColorEn(hasta) == ColorJuegan) return 0;
    // Handled before the capture test below, because the pawn taken en passant does not stand on
    // the target square.
    if (jugada.desglose.ep) {
        return pieza == PEON && jugada.desglose.captura == PEON && hasta == EnPasant &&
               FilaRelativa(ColorJuegan, hasta) == FILA_AL_PASO &&
               Holds(PawnAttacks(ColorJuegan, desde), hasta);
    }
    if (PiezaEn(hasta) != jugada.desglose.captura) return 0;

    if (pieza == PEON) {
        // Counted forwards for either colour: 8 is a single step, 16 a double one, 7 and 9 are
        // captures. Black going from 52 to 36 gives 16.
        const int paso = ColorJuegan == BLANCAS ? hasta - desde : desde - hasta;
        return paso == 7 || paso == 8 || paso == 9 || paso == 16;
    }
    return pieza == REY || Holds(AttackTable[pieza][desde], hasta);
}

// A promoting pawn is judged as the piece it becomes. Only the moved piece's own check counts, not
// one uncovered by its departure.
int CSort::DaJaque(CJugada jugada) const {
    const CJugada::Desglose j = jugada.desglose;
    return Holds(CasillasDeJaque(j.corona ? j.corona : PiezaEn(j.f)), j.t);
}

// Reads Mapas as it stands, so CalculaMapas has to run first, as it does in the callers here.
Bitboard CSort::AtaquesDe(int color, int pieza) const {
    Bitboard ataques = 0;
    for (int i = 0; i < Cuantas(color, pieza); ++i) ataques |= Mapas[color][pieza][i];
    return ataques;
}

// Counts pieces lined up behind an attacker on `delante`. Their map must reach that attacker, and
// AttackTable, looked up by kind and square alone, must reach `casilla` past it. Behind a rook on
// a2 aiming at a8, a rook on a1 counts, but one on h2 does not.
int CSort::CuentaApoyos(int color, int pieza, int delante, int casilla) const {
    int apoyos = 0;
    for (int i = 0; i < Cuantas(color, pieza); ++i) {
        apoyos += Holds(Mapas[color][pieza][i], delante) &&
                  Holds(AttackTable[pieza][Casillas[color][pieza][i]], casilla);
    }
    return apoyos;
}

int CSort::CuentaAtacantes(int casilla, int color) {
    // The kinds that count as backing an attacker, by the attacker's kind.
    constexpr int APOYOS[DAMA + 1][2] = {{}, {}, {}, {DAMA}, {DAMA, TORRE}, {ALFIL, TORRE}};

    CalculaMapas();
    int total = Popcount64(Piezas[PEON][color] & PawnAttackers(color, casilla)) +
                Holds(Mapas[color][REY][0], casilla);
    for (int pieza = CABALLO; pieza <= DAMA; ++pieza) {
        for (int i = 0; i < Cuantas(color, pieza); ++i) {
            if (!Holds(Mapas[color][pieza][i], casilla)) continue;
            ++total;
            for (const int apoyo : APOYOS[pieza]) {
                // Zeros fill the unused places of APOYOS. With rooks on a1 and a2 and the file
                // otherwise clear, a8 gets one for the front rook and one for its backer, 2 in
                // all.
                if (apoyo) total += CuentaApoyos(color, apoyo, Casillas[color][pieza][i], casilla);
            }
        }
    }
    return total;
}

int CSort::MenorAtacante(int casilla) {
    CalculaMapas();
    const int rival = Rival(ColorJuegan);
    if (Piezas[PEON][rival] & PawnAttackers(rival, casilla)) return ValorPieza[PEON];
    // Kinds are tried from cheapest to dearest, so the first hit is the answer. The king is left
    // out: a square that it alone attacks gives SIN_ATACANTE.
    for (int pieza = CABALLO; pieza <= DAMA; ++pieza) {
        if (Holds(AtaquesDe(rival, pieza), casilla)) return ValorPieza[pieza];
    }
    return SIN_ATACANTE;
}

int CSort::BalanceAtaque(int casilla) {
    return CuentaAtacantes(casilla, ColorJuegan) - CuentaAtacantes(casilla, Rival(ColorJuegan));
}

int CSort::CapturaBuena(CJugada jugada) {
    if (!jugada.CambiaMaterial()) return 0;
    const CJugada::Desglose j = jugada.desglose;
    if (j.corona == DAMA && !EsAtacadaMaps(j.t, ColorJuegan)) return 1;

    const int arriesga = ValorPieza[j.pieza], gana = ValorPieza[j.captura];
    if (arriesga < gana) return 1;
    // A rook taking a knight that a pawn guards risks 500 for 300 with a 100 attacker waiting, and
    // is refused. Guarded by a queen instead, it goes on to the count of attackers.
    if (arriesga > gana && MenorAtacante(j.t) < arriesga) return 0;
    // The count includes the capturing piece, so a knight taking a bishop guarded once stands at 1
    // - 1 = 0 and is not good.
    return BalanceAtaque(j.t) > 0;
}

void CSort::PiezasAmenazadas() {
    CalculaMapas();
    const int color = ColorJuegan, rival = Rival(color);
    const Bitboard atacadas = Ocupacion[color] & Mapas[rival][TODAS][0];
    // Cleared before the early return, so that no threats from an earlier call remain.
    Amenazadas = 0;
    if (!atacadas) return;

    // Being attacked by a pawn is enough, defended or not; against other attackers a piece must
    // also lack a defender. The steps below add cases where a cheaper piece attacks a rook or
    // queen, even a defended one.
    Amenazadas = (Ocupacion[color] & AtaquesPeon[rival]) | (atacadas & ~Mapas[color][TODAS][0]);
    if (atacadas & (Piezas[DAMA][color] | Piezas[TORRE][color])) {
        Amenazadas |= atacadas & (AtaquesDe(rival, CABALLO) | AtaquesDe(rival, ALFIL));
    }
    if (atacadas & Piezas[DAMA][color]) Amenazadas |= atacadas & AtaquesDe(rival, TORRE);
}
