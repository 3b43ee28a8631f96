// Finding the move that a text names, in coordinates or in standard algebraic notation (SAN).
#include <optional>

#include "board/Diagrama.h"
#include "common/Text.h"

namespace {

constexpr std::size_t MAX_LETRAS_SAN = 19;

// The piece that a capital letter stands for, from 'B' to 'R'.
constexpr auto LetrasSan = [] {
    std::array<int, 'R' - 'B' + 1> piezas{};
    for (int pieza = CABALLO; pieza <= REY; ++pieza) piezas["  NBRQK"[pieza] - 'B'] = pieza;
    return piezas;
}();

int PiezaDeLetra(char letra) {
    return letra >= 'B' && letra <= 'R' ? LetrasSan[letra - 'B'] : NINGUNA;
}

std::optional<int> CoronaDeLetra(char letra) {
    if (!IsOneOf(letra, "NBRQ")) return std::nullopt;
    return PiezaDeLetra(letra);
}

int CasillaEn(std::string_view texto, std::size_t lugar) {
    return LeeCasilla(CharAt(texto, lugar), CharAt(texto, lugar + 1));
}

// What a text says of its move. What it leaves unsaid fits any; the default pattern fits none.
struct Patron {
    int Pieza = NINGUNA;
    int Hasta = SIN_CASILLA;
    std::optional<int> ColumnaDesde{}, FilaDesde{}, Corona{};

    bool Encaja(CJugada::Desglose jugada) const {
        const auto admite = [](std::optional<int> dicho, int valor) {
            return !dicho || *dicho == valor;
        };
        return jugada.pieza == Pieza && jugada.t == Hasta &&
               admite(ColumnaDesde, Columna(jugada.f)) && admite(FilaDesde, Fila(jugada.f)) &&
               (Pieza != PEON || admite(Corona, jugada.corona));
    }
};

// g1f3, g1xf3, e7e8Q, e7xd8Q: whatever stands on the first square moves.
Patron PatronLargo(std::string_view texto, const CDiagrama& tablero) {
    const int desde = CasillaEn(texto, 0);
    if (desde == SIN_CASILLA) return {};
    const std::size_t destino = texto.size() > 4 && texto[2] == 'x' ? 3 : 2;
    return {tablero.board(desde), CasillaEn(texto, destino), Columna(desde), Fila(desde),
            CoronaDeLetra(CharAt(texto, destino + 2))};
}

// The texts that begin with a file: e4, e8=Q, exd5, exd8=Q and the long forms.
Patron PatronDeColumna(std::string_view texto, const CDiagrama& tablero) {
    if (CharAt(texto, 1) == 'x') {
        const char corona = CharAt(texto, 4) == '=' ? CharAt(texto, 5) : '\0';
        return {.Pieza = PEON,
                .Hasta = CasillaEn(texto, 2),
                .ColumnaDesde = texto[0] - 'a',
                .Corona = CoronaDeLetra(corona).value_or(NINGUNA)};
    }
    const char tercera = CharAt(texto, 2);
    if ((texto.size() == 4 && tercera != '=') || texto.size() == 5 ||
        (texto.size() == 6 && tercera == 'x')) {
        return PatronLargo(texto, tablero);
    }
    return {.Pieza = PEON,
            .Hasta = CasillaEn(texto, 0),
            .Corona = CoronaDeLetra(tercera == '=' ? CharAt(texto, 3) : '\0')};
}

// Nf3, Nxf3, Nbd2, N1xd2, Qh4e1: a piece, up to two characters about its origin, and the target.
Patron PatronDePieza(std::string_view texto) {
    if (texto.size() < 3) return {};
    Patron patron{PiezaDeLetra(texto[0]), CasillaEn(texto, texto.size() - 2)};
    std::string_view origen = texto.substr(1, texto.size() - 3);
    if (origen.ends_with('x')) origen.remove_suffix(1);

    if (origen.size() > 2) return {};
    if (origen.size() == 2) {
        patron.ColumnaDesde = origen[0] - 'a';
        patron.FilaDesde = origen[1] - '1';
    } else if (origen.size() == 1 && IsOneOf(origen[0], "123456789")) {
        patron.FilaDesde = origen[0] - '1';
    } else if (origen.size() == 1 && origen[0] != '0') {
        patron.ColumnaDesde = origen[0] - 'a';
    }
    return patron;
}

// The text up to its check or mate sign.
std::string_view SinJaque(std::string_view texto) {
    // Of the moves written with two characters, only castling would be misread with its sign on.
    const std::size_t signo = texto.find_first_of("+#", IsOneOf(texto[0], "O0") ? 2 : 3);
    return signo < 7 ? texto.substr(0, signo) : texto;
}

Patron LeePatron(std::string_view texto, const CDiagrama& tablero) {
    if (texto.empty() || texto.size() > MAX_LETRAS_SAN) return {};
    texto = SinJaque(texto);
    if (const Enroque* enroque = LeeEnroque(texto, tablero.Turno)) {
        return {REY, enroque->ReyHasta, Columna(enroque->ReyDesde), Fila(enroque->ReyDesde)};
    }
    const bool minuscula = texto[0] >= 'a' && texto[0] <= 'z';
    return minuscula ? PatronDeColumna(texto, tablero) : PatronDePieza(texto);
}

}  // namespace

int CDiagrama::BuscaJugadaSAN(std::string_view texto) const {
    const Patron patron = LeePatron(texto, *this);
    for (int i = 0; i < NumJugadas; ++i) {
        if (patron.Encaja(Jugadas[i].desglose) && EsLegal(Jugadas[i])) return i + 1;
    }
    return 0;
}

int CDiagrama::MueveSAN(std::string_view texto) {
    const int indice = BuscaJugadaSAN(texto);
    return indice && JuegaDeLista(Jugadas[indice - 1]) ? indice : 0;
}

int CDiagrama::MueveCoordenadas(std::string_view texto) {
    const int desde = CasillaEn(texto, 0), hasta = CasillaEn(texto, 2);
    const char letra = CharAt(texto, 4);
    for (int i = 0; i < NumJugadas; ++i) {
        const CJugada::Desglose jugada = Jugadas[i].desglose;
        if (jugada.f != desde || jugada.t != hasta) continue;
        if (jugada.corona && IsOneOf(letra, "nbrq") && letra != LetrasCoronacion[jugada.corona]) {
            continue;
        }
        return JuegaDeLista(Jugadas[i]) ? 0 : -1;
    }
    return -1;
}

bool CDiagrama::JuegaDeLista(CJugada J) {
    if (!Mueve(J)) return false;
    CalculaJugadasPosibles();
    return true;
}
