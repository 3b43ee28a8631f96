#include "tools/LectorPgn.h"

#include <algorithm>
#include <cctype>

#include "board/Diagrama.h"
#include "common/Clock.h"
#include "common/Print.h"
#include "common/Text.h"

namespace {

constexpr std::string_view BLANCOS_PGN = " \t\r\n\f\v";

// Takes the text up to the first of `finales`, or all of it, off the front.
std::string_view SacaHasta(std::string_view& texto, std::string_view finales) {
    const std::string_view principio = texto.substr(0, texto.find_first_of(finales));
    texto.remove_prefix(principio.size());
    return principio;
}

// Whether the text begins with a tag, and not with some other use of a bracket, such as [#].
bool EmpiezaEtiqueta(std::string_view texto) {
    const unsigned char inicial = CharAt(texto, texto.find_first_not_of(BLANCOS_PGN, 1));
    return texto.starts_with('[') && (inicial == '\0' || std::isalpha(inicial));
}

// Whether a ']' after this much of a tag closes it: one inside the quoted value does not.
bool CierraEtiqueta(std::string_view etiqueta) {
    const std::size_t abre = etiqueta.find('"'), ultimo = etiqueta.find_last_not_of(BLANCOS_PGN);
    if (abre == std::string_view::npos) return true;
    const std::size_t barras = ultimo - 1 - etiqueta.find_last_not_of('\\', ultimo - 1);
    return ultimo > abre && etiqueta[ultimo] == '"' && barras % 2 == 0;
}

// What stands between the first and the last quote of a tag, without its escapes.
std::string ValorDe(std::string_view etiqueta) {
    std::string valor;
    const std::size_t abre = etiqueta.find('"'), cierra = etiqueta.rfind('"');
    if (abre == cierra) return valor;
    for (std::size_t i = abre + 1; i < cierra; ++i) {
        if (etiqueta[i] == '\\' && i + 1 < cierra && IsOneOf(etiqueta[i + 1], "\\\"")) ++i;
        valor += etiqueta[i];
    }
    return valor;
}

// Blanks out the variations, which stand in parentheses and may nest.
void QuitaVariantes(std::string& texto) {
    int nivel = 0;
    for (char& letra : texto) {
        const bool dentro = nivel > 0 || letra == '(' || letra == ')';
        if (letra == '(') ++nivel;
        if (letra == ')' && nivel > 0) --nivel;
        if (dentro) letra = ' ';
    }
}

}  // namespace

void QuitaComentarios(std::string& texto) {
    std::string limpio;
    for (std::string_view resto = texto; !resto.empty();) {
        limpio += SacaHasta(resto, "{");
        SacaHasta(resto, "}");
        resto.remove_prefix(std::min(resto.find_first_not_of(' ', 1), resto.size()));
    }
    texto = std::move(limpio);
}

bool EsResultado(std::string_view palabra) {
    return palabra == "1-0" || palabra == "0-1" || palabra == "*" || palabra.starts_with("1/2");
}

void CLectorPGN::Lee(const char* fichero) {
    InicioMs = ClockMs();
    Partidas = Parar = 0;
    NumeroLinea = 0;
    Lugar = EN_JUGADAS;
    if (!fichero || !FicheroPgn.Open(fichero, Salidas())) return;

    Abre();
    while (!Parar && FicheroPgn.ReadLine(LineaPgn)) LeeLinea(LineaPgn);
    if (!Parar && Lugar == EN_COMENTARIO) CortaComentario();
    EntregaPartidas();
    FicheroPgn.Close();
    FinMs = ClockMs();
    Cierra();
}

void CLectorPGN::Avisa(const std::string& aviso) { Print("info string %s\n", aviso.c_str()); }

// Lines mean little in PGN: a game ends where the next one's tags begin.
void CLectorPGN::LeeLinea(std::string_view linea) {
    ++NumeroLinea;
    if (linea.starts_with(BYTE_ORDER_MARK)) linea.remove_prefix(BYTE_ORDER_MARK.size());
    // Tags and comments may run over several lines, but one that is never closed must not swallow
    // what follows.
    if (Lugar == EN_ETIQUETA && IsOneOf(CharAt(linea, 0), "[1\r\n")) GuardaEtiqueta();
    if (Lugar == EN_COMENTARIO && linea.starts_with("[Event \"")) CortaComentario();
    if (Lugar == EN_JUGADAS && linea.starts_with('%')) return;  // meant for other programs
    while (!linea.empty()) {
        switch (Lugar) {
            case EN_JUGADAS: LeeJugadas(linea); break;
            case EN_COMENTARIO: LeeComentario(linea); break;
            case EN_ETIQUETA: LeeEtiqueta(linea); break;
        }
    }
}

void CLectorPGN::LeeJugadas(std::string_view& linea) {
    const char letra = linea[0];
    if (linea.starts_with(BYTE_ORDER_MARK)) {
        linea.remove_prefix(BYTE_ORDER_MARK.size());  // two files joined in mid-line
    } else if (letra == ';') {
        SacaHasta(linea, "\r\n");  // a comment to the end of the line
    } else if (letra == '{') {
        TextoPartida += ' ';  // the words around it must stay apart when it is removed
        Lugar = EN_COMENTARIO;
        LineaComentario = NumeroLinea;
    } else if (EmpiezaEtiqueta(linea)) {
        Lugar = EN_ETIQUETA;
    } else {
        if (IsOneOf(letra, "*$")) TextoPartida += ' ';  // these need no blank to begin a word
        TextoPartida += letra;
        HayJugadas |= !IsOneOf(letra, BLANCOS_PGN);
        linea.remove_prefix(1);
    }
}

void CLectorPGN::LeeComentario(std::string_view& linea) {
    TextoPartida += SacaHasta(linea, "}");
    if (linea.empty()) return;
    TextoPartida += '}';
    linea.remove_prefix(1);
    Lugar = EN_JUGADAS;
}

void CLectorPGN::CortaComentario() {
    Lugar = EN_JUGADAS;
    EntregaPartidas();
    Avisa("the comment opened on line " + std::to_string(LineaComentario) + " is not closed");
}

void CLectorPGN::LeeEtiqueta(std::string_view& linea) {
    Etiqueta += SacaHasta(linea, "]");
    if (linea.empty()) return;
    linea.remove_prefix(1);
    if (CierraEtiqueta(Etiqueta) || linea.find_first_not_of(BLANCOS_PGN) == linea.npos) {
        GuardaEtiqueta();
    } else {
        Etiqueta += ']';
    }
}

void CLectorPGN::GuardaEtiqueta() {
    std::string_view texto = Etiqueta;
    const std::string separadores = "[\"" + std::string(BLANCOS_PGN);
    const std::string nombre(TakeWord(texto, separadores)), valor = ValorDe(texto);
    Etiqueta.clear();
    Lugar = EN_JUGADAS;

    // A second Event means that the game before had no move text at all.
    if (HayJugadas || (nombre == "Event" && ConEvento)) EntregaPartidas();
    if (nombre == "Event") {
        Evento = valor;
        ConEvento = true;
    }
    if (nombre == "Round") Ronda = valor;
    if (nombre == "White") Blancas = valor;
    if (nombre == "Black") Negras = valor;
    if (nombre == "Result") ResultadoLeido = (valor == "1-0") - (valor == "0-1");
    if (nombre == "FEN") PosicionPropia = !valor.starts_with(StartPosFen);
}

void CLectorPGN::EntregaPartidas() {
    QuitaComentarios(TextoPartida);
    QuitaVariantes(TextoPartida);

    std::string jugadas;
    std::string_view resto = TextoPartida;
    for (std::string_view palabra; !(palabra = TakeWord(resto, BLANCOS_PGN)).empty();) {
        jugadas.append(palabra).append(" ");
        if (!EsResultado(palabra)) continue;
        Entrega(jugadas);
        jugadas.clear();
    }
    Entrega(jugadas);
    TextoPartida.clear();
    HayJugadas = false;
}

void CLectorPGN::Entrega(std::string_view jugadas) {
    if (!jugadas.empty() && !PosicionPropia && !Parar) {
        Partida(jugadas, ResultadoLeido);
        ++Partidas;
    }
    ConEvento = PosicionPropia = false;
    ResultadoLeido = 0;
}
