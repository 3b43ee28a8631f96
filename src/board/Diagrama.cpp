// Making and unmaking moves, and the questions that a board answers.
#include "board/Diagrama.h"

#include <cassert>

namespace {

// The right that is lost when a rook leaves a square, or is captured on it.
constexpr auto DerechoDeEsquina = [] {
    // Every other square stays 0, so a move can OR its entry in without asking whether the square
    // is a corner.
    std::array<std::uint8_t, 64> derechos{};
    derechos[A1] = TORRE_A1;
    derechos[H1] = TORRE_H1;
    derechos[A8] = TORRE_A8;
    derechos[H8] = TORRE_H8;
    return derechos;
}();

// The castling that a king's move stands for, or null.
const Enroque* EnroqueDe(CJugada::Desglose jugada, int color) {
    // Castling ends on an empty square, so a capture cannot be one. The two squares settle the
    // rest, because no ordinary king move goes two files.
    if (jugada.captura) return nullptr;
    for (const Enroque& enroque : ENROQUES[color]) {
        if (jugada.f == enroque.ReyDesde && jugada.t == enroque.ReyHasta) return &enroque;
    }
    return nullptr;
}

// Where the man stands that a capture by `color` takes.
int CasillaCapturada(CJugada::Desglose jugada, int color) {
    // En passant takes the pawn behind the target square: White's e5xd6 lands on 43 and removes
    // the man on 35, d5.
    return jugada.ep ? jugada.t - Avance(color) : jugada.t;
}

// Whether any of `piezas`, all of one kind, attacks one of `presas`.
template <int PIEZA>
bool AtacaAlguna(Bitboard piezas, Bitboard presas, Bitboard ocupadas) {
    while (piezas) {
        const int casilla = PopLsb(piezas);
        // The empty-board attacks are one cheap lookup that rejects most men before the occupancy
        // is consulted.
        if ((presas & AttackTable[PIEZA][casilla]) &&
            (presas & PieceAttacks<PIEZA>(ocupadas, casilla))) {
            return true;
        }
    }
    return false;
}

}  // namespace

CDiagrama::CDiagrama() : CColocacion{} { InicializaTablasAtaque(); }

// Pst travels with Puntos, since later moves adjust the score by differences from the table it was
// summed with. The move list and JugadaHash belong to the old position and are emptied.
void CDiagrama::CopiaPosicion(const CDiagrama& otro) {
    static_cast<CColocacion&>(*this) = otro;
    Turno = otro.Turno;
    Rey[BLANCAS] = otro.Rey[BLANCAS];
    Rey[NEGRAS] = otro.Rey[NEGRAS];
    Enroques = otro.Enroques;
    en_pasant = otro.en_pasant;
    Pst = otro.Pst;
    Puntos = otro.Puntos;
    JugadaHash = {};
    NumJugadas = 0;
    FenCompleto = otro.FenCompleto;
}

inline void CDiagrama::Quita(int pieza, int color, int casilla) {
    Piezas[pieza][color] &= SquareClear[casilla];
    Ocupacion[color] &= SquareClear[casilla];
    Contenido[casilla] = {};
    Puntos -= Pst[pieza][color][casilla];
}

// The XOR clears one bit and sets the other only if the man stands on `desde` and has no man of
// its own colour on `hasta`.
inline void CDiagrama::Traslada(int pieza, int color, int desde, int hasta) {
    const Bitboard ambas = SquareMask[desde] | SquareMask[hasta];
    Piezas[pieza][color] ^= ambas;
    Ocupacion[color] ^= ambas;
    Contenido[desde] = {};
    Contenido[hasta] = static_cast<Codigo>(pieza);
    Puntos += Pst[pieza][color][hasta] - Pst[pieza][color][desde];
}

// The captured man must go first: Quita empties Contenido on its square, and after the move that
// would wipe out the man who has just arrived.
template <int COLOR>
void CDiagrama::MueveComo(CJugada::Desglose jugada) {
    const int desde = jugada.f, hasta = jugada.t;
    if (jugada.captura) {
        Quita(jugada.captura, Rival(COLOR), CasillaCapturada(jugada, COLOR));
        // A rook captured at home costs its owner the right, although that rook never moved.
        Enroques |= DerechoDeEsquina[hasta];
    }
    Traslada(jugada.pieza, COLOR, desde, hasta);
    Turno = Rival(COLOR);
    en_pasant = 0;

    if (jugada.pieza == PEON) {
        // Set after every double step, whether or not a rival pawn can use it: e2e4 goes from 12
        // to 28 and leaves 20, e3. No pawn passes over a1, so 0 is free to mean none.
        if (hasta == desde + 2 * Avance(COLOR)) en_pasant = desde + Avance(COLOR);
        // Traslada has already carried the pawn to the last rank, where it is now exchanged for
        // the new piece.
        if (jugada.corona) {
            Quita(PEON, COLOR, hasta);
            Pon(jugada.corona, COLOR, hasta);
        }
    } else if (jugada.pieza == TORRE) {
        Enroques |= DerechoDeEsquina[desde];
    } else if (jugada.pieza == REY) {
        Rey[COLOR] = hasta;
        Enroques |= REY_MOVIDO[COLOR];
        if (const Enroque* enroque = EnroqueDe(jugada, COLOR)) {
            Traslada(TORRE, COLOR, enroque->TorreDesde, enroque->TorreHasta);
        }
    }
}

// Undoes the steps in reverse. A promoted piece becomes a pawn again before Traslada takes it
// back, since `pieza` is still the pawn. The captured man returns last, because Traslada empties
// Contenido on the square that the mover leaves.
template <int COLOR>
void CDiagrama::DesMueveComo(CJugada::Desglose jugada) {
    const int desde = jugada.f, hasta = jugada.t;
    if (jugada.corona) {
        Quita(jugada.corona, COLOR, hasta);
        Pon(PEON, COLOR, hasta);
    } else if (jugada.pieza == REY) {
        Rey[COLOR] = desde;
        if (const Enroque* enroque = EnroqueDe(jugada, COLOR)) {
            Traslada(TORRE, COLOR, enroque->TorreHasta, enroque->TorreDesde);
        }
    }
    Traslada(jugada.pieza, COLOR, hasta, desde);
    if (jugada.captura) Pon(jugada.captura, Rival(COLOR), CasillaCapturada(jugada, COLOR));
    Turno = COLOR;
}

int CDiagrama::Mueve(const CJugada& J) {
    // DesMueve makes the same test, so a refused move can still be paired with its undoing and the
    // board stays as it was.
    if (J.desglose.captura == REY) return 0;
    Turno == BLANCAS ? MueveComo<BLANCAS>(J.desglose) : MueveComo<NEGRAS>(J.desglose);
    return 1;
}

void CDiagrama::DesMueve(const CJugada& J) {
    if (J.desglose.captura == REY) return;
    // Mueve has already passed the turn, so Black to move means that White made the move.
    Turno == NEGRAS ? DesMueveComo<BLANCAS>(J.desglose) : DesMueveComo<NEGRAS>(J.desglose);
    assert(en_pasant < 64);
}

// The move need not be made: only the occupancy that it leaves, and the man that it takes, matter.
int CDiagrama::EsLegal(const CJugada& J) const {
    const CJugada::Desglose jugada = J.desglose;
    if (jugada.captura == REY) return !EnJaque();  // Mueve would leave the board as it is
    // En passant empties a square other than the target, so a line opened by both pawns leaving a
    // rank is seen. On an ordinary move the target is filled again below.
    const Bitboard supervivientes = SquareClear[CasillaCapturada(jugada, Turno)];
    const Bitboard ocupadas =
        (Ocupadas() & supervivientes & SquareClear[jugada.f]) | SquareMask[jugada.t];
    const int rey = jugada.pieza == REY ? jugada.t : Rey[Turno];
    // The king is tested where it will stand. The captured man is still in Piezas and would count
    // as an attacker, so the mask takes it out of the answer.
    return !(Atacantes(Rival(Turno), rey, ocupadas) & supervivientes);
}

bool CDiagrama::HayCapturaSinPerdida(bool enJaque) const {
    const int color = Turno, rival = Rival(color);
    const Bitboard peones = Piezas[PEON][color], ocupadas = Ocupadas();
    // Neither this test nor the next asks whether the pawn's move is legal or its way free; a vain
    // yes is allowed.
    if (en_pasant && (peones & PawnAttackers(color, en_pasant))) return true;
    if (peones & RelativeRankMask(color, FILA_SEPTIMA)) return true;

    // The king's captures all count as losses, so in check the only prey is the checker. From pawn
    // to queen, each taker then has one kind of prey less.
    Bitboard presas =
        enJaque ? Atacantes(rival, Rey[color], ocupadas) : Ocupacion[rival] ^ Piezas[REY][rival];
    if (AllPawnAttacks(color, peones) & presas) return true;
    // Pawns could take anything, but a knight taking a pawn counts as a loss. By the last line
    // only queens are left as prey for the queen.
    presas &= ~Piezas[PEON][rival];
    if (AtacaAlguna<CABALLO>(Piezas[CABALLO][color], presas, ocupadas)) return true;
    presas &= ~Piezas[CABALLO][rival];
    if (AtacaAlguna<ALFIL>(Piezas[ALFIL][color], presas, ocupadas)) return true;
    presas &= ~Piezas[ALFIL][rival];
    if (AtacaAlguna<TORRE>(Piezas[TORRE][color], presas, ocupadas)) return true;
    presas &= ~Piezas[TORRE][rival];
    return AtacaAlguna<DAMA>(Piezas[DAMA][color], presas, ocupadas);
}

int CDiagrama::CompruebaOrigen(const CJugada& J) const {
    const CJugada::Desglose jugada = J.desglose;
    // The target may be empty or hold a rival, and its content must equal `captura`, which is
    // NINGUNA for a quiet move. Whether the man can actually reach the target is not asked.
    return ColorEn(jugada.f) == Turno && ColorEn(jugada.t) != Turno &&
           board(jugada.t) == jugada.captura && (!jugada.corona || board(jugada.f) == PEON);
}

int CDiagrama::PeonASeptima(const CJugada& J) const {
    // The colour is read from the starting square, so ask before the move is made. Black's d3d2
    // counts as the seventh rank because 11 mirrors to 51, on rank index 6.
    return board(J.desglose.f) == PEON &&
           FilaRelativa(ColorEn(J.desglose.f), J.desglose.t) == FILA_SEPTIMA;
}

const char* CDiagrama::PorQueNoTieneLista() const {
    // A board that has never read a FEN stops here too, since FenCompleto starts out false.
    if (!FenCompleto) return "the FEN needs four fields and eight ranks of eight squares";
    for (const int color : {BLANCAS, NEGRAS}) {
        if (!std::has_single_bit(Piezas[REY][color])) return "each side needs exactly one king";
        if (Popcount64(Ocupacion[color]) > MAX_PIEZAS) return "a side has too much material";
    }
    return nullptr;
}

const char* CDiagrama::PorQueNoEsJugable() const {
    // This comes first because the check test below looks at one king square a side, which means
    // something only when each side has exactly one king.
    if (const char* motivo = PorQueNoTieneLista()) return motivo;
    return EsAtacada(Rey[Rival(Turno)], Rival(Turno)) ? "the side not to move is in check"
                                                      : nullptr;
}
