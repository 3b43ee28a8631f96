// Making and unmaking moves, and the questions that a board answers.
#include "board/Diagrama.h"

#include <cassert>

namespace {

// The right that is lost when a rook leaves a square, or is captured on it.
constexpr auto DerechoDeEsquina = [] {
    std::array<std::uint8_t, 64> derechos{};
    derechos[A1] = TORRE_A1;
    derechos[H1] = TORRE_H1;
    derechos[A8] = TORRE_A8;
    derechos[H8] = TORRE_H8;
    return derechos;
}();

// The castling that a king's move without a capture stands for, or null.
const Enroque* EnroqueDe(int color, int desde, int hasta) {
    for (const Enroque& enroque : ENROQUES[color]) {
        if (desde == enroque.ReyDesde && hasta == enroque.ReyHasta) return &enroque;
    }
    return nullptr;
}

// Where the man stands that a capture by `color` takes.
int CasillaCapturada(CJugada::Desglose jugada, int color) {
    return jugada.ep ? jugada.t - Avance(color) : jugada.t;
}

}  // namespace

CDiagrama::CDiagrama() : CColocacion{} { InicializaTablasAtaque(); }

int CDiagrama::Mueve(const CJugada& J) {
    const CJugada::Desglose jugada = J.desglose;
    if (jugada.captura == REY) return 0;
    const int color = Turno, desde = jugada.f, hasta = jugada.t;

    Quita(jugada.pieza, color, desde);
    if (jugada.captura) {
        Quita(jugada.captura, Rival(color), CasillaCapturada(jugada, color));
        Enroques |= DerechoDeEsquina[hasta];
    }
    Pon(jugada.corona ? jugada.corona : jugada.pieza, color, hasta);

    en_pasant = 0;
    if (jugada.pieza == PEON) {
        if ((desde ^ hasta) == 16) en_pasant = (desde + hasta) / 2;
    } else if (jugada.pieza == TORRE) {
        Enroques |= DerechoDeEsquina[desde];
    } else if (jugada.pieza == REY) {
        Rey[color] = hasta;
        Enroques |= REY_MOVIDO[color];
        if (const Enroque* enroque = jugada.captura ? nullptr : EnroqueDe(color, desde, hasta)) {
            Quita(TORRE, color, enroque->TorreDesde);
            Pon(TORRE, color, enroque->TorreHasta);
        }
    }
    Turno = Rival(color);
    return 1;
}

void CDiagrama::DesMueve(const CJugada& J) {
    const CJugada::Desglose jugada = J.desglose;
    if (jugada.captura == REY) return;
    const int color = Rival(Turno), desde = jugada.f, hasta = jugada.t;

    Quita(jugada.corona ? jugada.corona : jugada.pieza, color, hasta);
    if (jugada.captura) Pon(jugada.captura, Rival(color), CasillaCapturada(jugada, color));
    Pon(jugada.pieza, color, desde);

    if (jugada.pieza == REY) {
        Rey[color] = desde;
        if (const Enroque* enroque = jugada.captura ? nullptr : EnroqueDe(color, desde, hasta)) {
            Quita(TORRE, color, enroque->TorreHasta);
            Pon(TORRE, color, enroque->TorreDesde);
        }
    }
    Turno = color;
    assert(en_pasant < 64);
}

int CDiagrama::EsAtacada(int casilla, int color) const {
    const int rival = Rival(color);
    // The empty-board lines rule most sliders out before the occupancy has to be looked at.
    const Bitboard torres =
        (Piezas[TORRE][rival] | Piezas[DAMA][rival]) & AttackTable[TORRE][casilla];
    if (torres && (torres & PieceAttacks<TORRE>(Ocupadas(), casilla))) return 1;
    const Bitboard alfiles =
        (Piezas[ALFIL][rival] | Piezas[DAMA][rival]) & AttackTable[ALFIL][casilla];
    if (alfiles && (alfiles & PieceAttacks<ALFIL>(Ocupadas(), casilla))) return 1;

    return ((Piezas[PEON][rival] & PawnAttackers(rival, casilla)) |
            (Piezas[CABALLO][rival] & AttackTable[CABALLO][casilla]) |
            (Piezas[REY][rival] & AttackTable[REY][casilla])) != 0;
}

int CDiagrama::EsLegal(const CJugada& J) {
    const int color = Turno, enroques = Enroques, alPaso = en_pasant;
    Mueve(J);
    const int atacado = EsAtacada(Rey[color], color);
    DesMueve(J);
    Enroques = enroques;
    en_pasant = alPaso;
    return !atacado;
}

int CDiagrama::CompruebaOrigen(const CJugada& J) const {
    const CJugada::Desglose jugada = J.desglose;
    return ColorEn(jugada.f) == Turno && ColorEn(jugada.t) != Turno &&
           board(jugada.t) == jugada.captura && (!jugada.corona || board(jugada.f) == PEON);
}

int CDiagrama::PeonASeptima(const CJugada& J) const {
    return board(J.desglose.f) == PEON &&
           FilaRelativa(ColorEn(J.desglose.f), J.desglose.t) == FILA_SEPTIMA;
}

const char* CDiagrama::PorQueNoTieneLista() const {
    if (!FenCompleto) return "the FEN needs four fields and eight ranks of eight squares";
    for (const int color : {BLANCAS, NEGRAS}) {
        if (!std::has_single_bit(Piezas[REY][color])) return "each side needs exactly one king";
        if (Popcount64(Ocupacion[color]) > MAX_PIEZAS) return "a side has too much material";
    }
    return nullptr;
}

const char* CDiagrama::PorQueNoEsJugable() const {
    if (const char* motivo = PorQueNoTieneLista()) return motivo;
    return ReyExpuesto() ? "the side not to move is in check" : nullptr;
}
