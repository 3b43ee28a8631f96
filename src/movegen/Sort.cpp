// The sorter's snapshot and its attack maps.
#include "movegen/Sort.h"

#include <cassert>

void CSort::Inicializa(CDiagrama* tablero, int soloCapturas) {
    // Copies only the CColocacion part of the board, so moves played on the board later do not
    // disturb the listing.
    static_cast<CColocacion&>(*this) = *tablero;
    Diagrama = tablero;
    ColorJuegan = tablero->Turno;
    PosReyes[BLANCAS] = tablero->Rey[BLANCAS];
    PosReyes[NEGRAS] = tablero->Rey[NEGRAS];
    Enroques = tablero->Enroques;
    EnPasant = tablero->en_pasant;
    JugadaHash = tablero->JugadaHash;
    SoloCapturas = soloCapturas;
    NumJugadas = Actual = 0;
    Fase = SIN_GENERAR;

    // The frame may still hold maps of an earlier position; this makes CalculaMapas fill them
    // afresh.
    HayMapas = false;
    CalculaLineasRey();
    // Must come last: listing captures reads the lines to the king for its check flags, and starts
    // from the Actual reset above.
    if (SoloCapturas) PreparaQuiescencia();
}

template <int PIEZA>
int CSort::MapeaPiezas(int color) {
    int n = 0;
    for (Bitboard piezas = Piezas[PIEZA][color]; piezas; ++n) {
        const int casilla = PopLsb(piezas);
        const Bitboard ataques = PieceAttacks<PIEZA>(Ocupadas(), casilla);
        Casillas[color][PIEZA][n] = casilla;
        Mapas[color][PIEZA][n] = ataques;
        Mapas[color][TODAS][0] |= ataques;
    }
    return n;
}

void CSort::MapeaColor(int color) {
    AtaquesPeon[color] = AllPawnAttacks(color, Piezas[PEON][color]);
    Casillas[color][REY][0] = PosReyes[color];
    // Plain assignment wipes what an earlier position left in the union. It has to precede the
    // MapeaPiezas calls, which only add to it.
    Mapas[color][TODAS][0] = Mapas[color][REY][0] = AttackTable[REY][PosReyes[color]];
    NumCaballos[color] = MapeaPiezas<CABALLO>(color);
    NumAlfiles[color] = MapeaPiezas<ALFIL>(color);
    NumTorres[color] = MapeaPiezas<TORRE>(color);
    NumDamas[color] = MapeaPiezas<DAMA>(color);
}

void CSort::CalculaMapas() {
    if (HayMapas) return;
    MapeaColor(BLANCAS);
    MapeaColor(NEGRAS);
    HayMapas = true;
}

void CSort::CalculaLineasRey() {
    ReyEnemigo = PosReyes[Rival(ColorJuegan)];
    MascaraReyEnemigo = SquareMask[ReyEnemigo];
    // Attacks run both ways: the squares a rook would reach from the king's square are those from
    // which a rook reaches the king.
    LineasTorreRey = PieceAttacks<TORRE>(Ocupadas(), ReyEnemigo);
    LineasAlfilRey = PieceAttacks<ALFIL>(Ocupadas(), ReyEnemigo);
}

int CSort::EsAtacadaMaps(int casilla, int color) {
    assert(casilla >= 0 && casilla < 64);
    CalculaMapas();
    // The union row leaves out the pawns, so their attacks are added here.
    return Holds(Mapas[Rival(color)][TODAS][0] | AtaquesPeon[Rival(color)], casilla);
}

int CSort::EstoyEnJaque() {
    assert(PosReyes[ColorJuegan] >= 0 && PosReyes[ColorJuegan] < 64);
    return EsAtacadaMaps(PosReyes[ColorJuegan], ColorJuegan);
}

CJugada CSort::SiguienteLegal() {
    CJugada jugada;
    while ((jugada = SiguienteJugada()) && !Diagrama->EsLegal(jugada)) {}
    return jugada;
}

bool CSort::MueveSiLegal(CJugada jugada) {
    // An illegal move never reaches Mueve, so there is then nothing to unmake.
    return Diagrama->EsLegal(jugada) && Diagrama->Mueve(jugada);
}

void CSort::DesMueve(CJugada jugada) {
    Diagrama->DesMueve(jugada);
    // The values are those from before the move only if this same sorter was set up in that
    // position.
    Diagrama->Enroques = Enroques;
    Diagrama->en_pasant = EnPasant;
}
