#include "tools/LectorPgn.h"

#include <algorithm>

#include "common/Clock.h"
#include "common/Text.h"

namespace {

constexpr std::string_view MARCA_DE_ORDEN = "\xEF\xBB\xBF";  // UTF-8's byte-order mark

// Takes the text up to the first of `finales`, or all of it, off the front.
std::string_view SacaHasta(std::string_view& texto, std::string_view finales) {
    const std::string_view principio = texto.substr(0, texto.find_first_of(finales));
    texto.remove_prefix(principio.size());
    return principio;
}

// Takes a quoted value off the front of the text, its opening quote already gone.
std::string SacaValor(std::string_view& texto) {
    std::string valor;
    for (; !texto.empty() && !IsOneOf(texto[0], "\"\r\n"); texto.remove_prefix(1)) {
        if (texto[0] == '\\' && IsOneOf(CharAt(texto, 1), "\\\"")) texto.remove_prefix(1);
        valor += texto[0];
    }
    return valor;
}

// Blanks out the variations, which stand in brackets and may nest.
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
    EnComentario = false;
    if (!fichero || !FicheroPgn.Open(fichero, Salidas())) return;

    Abre();
    while (!Parar && FicheroPgn.ReadLine(LineaPgn)) LeeLinea(LineaPgn);
    EntregaPartidas();
    FicheroPgn.Close();
    FinMs = ClockMs();
    Cierra();
}

// Lines mean little in PGN: a game ends where the next one's tags begin, outside a comment.
void CLectorPGN::LeeLinea(std::string_view linea) {
    if (!EnComentario && linea.starts_with('%')) return;  // meant for other programs
    while (!linea.empty()) {
        const char letra = linea[0];
        if (EnComentario || letra == '{') {
            if (!EnComentario) TextoPartida += ' ';  // a comment separates words too
            EnComentario = letra != '}';
        } else if (letra == ';') {
            SacaHasta(linea, "\r\n");
            continue;
        } else if (letra == '[') {
            LeeEtiqueta(linea);
            continue;
        } else if (linea.starts_with(MARCA_DE_ORDEN)) {
            linea.remove_prefix(MARCA_DE_ORDEN.size());
            continue;
        } else if (!IsOneOf(letra, BLANCOS_PGN)) {
            HayJugadas = true;
            if (letra == '*') TextoPartida += ' ';  // as does this result
        }
        TextoPartida += letra;
        linea.remove_prefix(1);
    }
}

void CLectorPGN::LeeEtiqueta(std::string_view& linea) {
    const std::string nombre(TakeWord(linea, "[]\" \t\r\n"));
    SacaHasta(linea, "\"]\r\n");
    if (linea.starts_with('"')) linea.remove_prefix(1);
    const std::string valor = linea.starts_with(']') ? "" : SacaValor(linea);
    SacaHasta(linea, "]\r\n");
    if (linea.starts_with(']')) linea.remove_prefix(1);

    // A tag seen twice means that the game before had no move text at all.
    if (HayJugadas || (nombre == "Event" && Etiquetas.contains(nombre))) EntregaPartidas();
    Etiquetas.insert(nombre);
    if (nombre == "Event") Evento = valor;
    if (nombre == "Round") Ronda = valor;
    if (nombre == "White") Blancas = valor;
    if (nombre == "Black") Negras = valor;
    if (nombre == "Result") ResultadoLeido = (valor == "1-0") - (valor == "0-1");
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
    if (!jugadas.empty() && !Etiquetas.contains("FEN") && !Parar) {
        Partida(jugadas, ResultadoLeido);
        ++Partidas;
    }
    Etiquetas.clear();
    ResultadoLeido = 0;
}
