// Reading and writing a position as FEN.
#include <algorithm>

#include "board/Diagrama.h"
#include "common/Text.h"

namespace {

// By colour and piece.
constexpr char LetrasFen[2][8] = {" PNBRQK", " pnbrqk"};

struct Figura {
    std::uint8_t Pieza, Color;
};

// The man that a character stands for; most stand for NINGUNA.
constexpr auto FiguraDeLetra = [] {
    // With 256 entries, any unsigned char can index the table without a range check.
    std::array<Figura, 256> figuras{};
    for (std::uint8_t color = BLANCAS; color <= NEGRAS; ++color) {
        for (std::uint8_t pieza = PEON; pieza <= REY; ++pieza) {
            figuras[LetrasFen[color][pieza]] = {pieza, color};
        }
    }
    return figuras;
}();

// Takes what stands before the next space, and the space, off the text.
std::string_view SacaCampo(std::string_view& texto) {
    const std::string_view campo = texto.substr(0, texto.find(' '));
    // With no space left, the field is the whole text, and the limit keeps remove_prefix from
    // going past the end.
    texto.remove_prefix(std::min(campo.size() + 1, texto.size()));
    return campo;
}

// Writes no terminator: it returns the place after the last character, where the next field goes
// on.
char* EscribePiezas(char* texto, const CDiagrama& tablero) {
    const Bitboard ocupadas = tablero.Ocupadas(), negras = tablero.Ocupacion[NEGRAS];
    for (int fila = 7; fila >= 0; --fila) {
        int siguiente = Casilla(0, fila);  // the first square not yet accounted for
        const auto saltaHasta = [&](int casilla) {
            // With a black king alone on the eighth rank at e8, siguiente is 56 and casilla 60,
            // which writes 4; the call after the loop then writes 3, giving 4k3.
            if (casilla > siguiente) *texto++ = static_cast<char>('0' + casilla - siguiente);
            siguiente = casilla + 1;
        };
        for (Bitboard piezas = ocupadas & RankMask(fila); piezas;) {
            const int casilla = PopLsb(piezas);
            saltaHasta(casilla);
            *texto++ = LetrasFen[Holds(negras, casilla)][tablero.board(casilla)];
        }
        saltaHasta(Casilla(7, fila) + 1);
        if (fila > 0) *texto++ = '/';
    }
    return texto;
}

char* EscribeEnroques(char* texto, const CDiagrama& tablero) {
    const char* const principio = texto;
    for (const int color : {BLANCAS, NEGRAS}) {
        for (const Enroque& enroque : ENROQUES[color]) {
            // A set bit in Enroques is a right that is gone. A right still held is written only
            // while a rook stands on its starting square.
            if (!(tablero.Enroques & enroque.Derechos) &&
                Holds(tablero.Piezas[TORRE][color], enroque.TorreDesde)) {
                *texto++ = enroque.Letra;
            }
        }
    }
    if (texto == principio) *texto++ = '-';
    return texto;
}

}  // namespace

// The order matters: the en passant test needs the men and the turn already read. The results are
// joined with &=, which does not short-circuit, so later fields are read even after a bad one.
void CDiagrama::LeeFen(std::string_view texto, int espejo) {
    static_cast<CColocacion&>(*this) = {};
    Enroques = SIN_ENROQUES;
    en_pasant = Puntos = NumJugadas = 0;
    JugadaHash = {};

    FenCompleto = LeePiezas(texto, espejo);
    FenCompleto &= LeeTurno(texto, espejo);
    FenCompleto &= LeeEnroques(texto, espejo);
    FenCompleto &= LeeAlPaso(texto, espejo);
}

bool CDiagrama::LeePiezas(std::string_view& texto, bool espejo) {
    int cursor = A8;
    std::size_t leidas = 0, filas = 0;  // squares and slashes so far
    bool filasDeOcho = true;
    for (const unsigned char letra : SacaCampo(texto)) {
        int paso = 0;
        if (const Figura figura = FiguraDeLetra[letra]; figura.Pieza) {
            const int casilla = espejo ? Espejo(cursor) : cursor, color = figura.Color ^ espejo;
            // An overlong rank runs off the board or into men already placed.
            if (cursor <= H8 && !Holds(Ocupadas(), casilla)) {
                Pon(figura.Pieza, color, casilla);
                if (figura.Pieza == REY) Rey[color] = casilla;
            }
            paso = 1;
        } else if (letra >= '1' && letra <= '8') {
            paso = letra - '0';
        } else if (letra == '/') {
            // At the second slash, for example, 16 squares must have been read.
            filasDeOcho &= leidas == 8 * ++filas;
            // After a full eighth rank the cursor is 64, and (64 - 9) & ~7 is 48, a7; a rank
            // broken off at 60 leads there too.
            cursor = std::max(cursor - 9, 0) & ~7;
        }
        cursor = std::min(cursor + paso, 64);
        // Unlike the cursor, this is not capped, so an overlong rank shows up in the count.
        leidas += paso;
    }
    // Some suites close the last rank with a slash too.
    return filasDeOcho && filas >= 7 && leidas == 64;
}

bool CDiagrama::LeeTurno(std::string_view& texto, bool espejo) {
    if (texto.size() < 2) return false;
    const char letra = texto[0];
    texto.remove_prefix(2);
    if (letra == 'w') Turno = BLANCAS ^ espejo;
    if (letra == 'b') Turno = NEGRAS ^ espejo;
    return letra != ' ';
}

bool CDiagrama::LeeEnroques(std::string_view& texto, bool espejo) {
    if (texto.empty()) return false;
    if (texto[0] == '-') {
        texto.remove_prefix(1);
        return true;
    }
    for (const char letra : SacaCampo(texto)) {
        for (const int color : {BLANCAS, NEGRAS}) {
            for (const int lado : {CORTO, LARGO}) {
                if (letra != ENROQUES[color][lado].Letra) continue;
                // Enroques starts with the rights gone, and clearing bits grants them; mirrored, a
                // White letter grants Black's right. Repeated letters change nothing.
                Enroques &= ~ENROQUES[color ^ espejo][lado].Derechos;
            }
        }
    }
    return true;
}

bool CDiagrama::LeeAlPaso(std::string_view texto, bool espejo) {
    const std::string_view campo = TakeWord(texto, " \r\n");
    int casilla = LeeCasilla(CharAt(campo, 0), CharAt(campo, 1));
    if (casilla == SIN_CASILLA) return !campo.empty();
    if (espejo) casilla = Espejo(casilla);
    // Capturing on a square that no pawn has passed would take, and later put back, a phantom.
    if (FilaRelativa(Turno, casilla) == FILA_AL_PASO && !Holds(Ocupadas(), casilla) &&
        Holds(Piezas[PEON][Rival(Turno)], casilla - Avance(Turno))) {
        // If White is to move and the square is e6, a black pawn must stand on e5. A square that
        // fails the test is dropped, and the field still counts as read.
        en_pasant = casilla;
    }
    return true;
}

// Writes four fields, without move counters, and ends with a space. The caller provides the room:
// the men alone can take 71 characters, eight ranks of eight and seven slashes.
void CDiagrama::EscribeFen(char* texto) const {
    texto = EscribePiezas(texto, *this);
    texto = std::copy_n(Turno == BLANCAS ? " w " : " b ", 3, texto);
    texto = EscribeEnroques(texto, *this);
    *texto++ = ' ';
    if (en_pasant) {
        texto = EscribeCasilla(texto, en_pasant);
    } else {
        *texto++ = '-';
    }
    *texto++ = ' ';
    *texto = '\0';
}
