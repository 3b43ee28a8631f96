#include "tools/NormalizaJugada.h"

#include <cctype>
#include <optional>

#include "common/Text.h"

namespace {

// Nothing unless the text ends in a square of the first or last rank and the letter of a piece.
std::optional<std::string> NormalizaCoronacion(std::string_view texto) {
    std::string casillas(texto.substr(0, texto.find_first_of("+#")));
    if (casillas.size() < 3 || !IsOneOf(casillas[0], "abcdefgh")) return std::nullopt;

    const auto pieza = static_cast<char>(std::toupper(static_cast<unsigned char>(casillas.back())));
    casillas.pop_back();
    if (casillas.ends_with('=')) casillas.pop_back();
    if (!IsOneOf(pieza, "NBRQ") || !IsOneOf(casillas.back(), "18")) return std::nullopt;

    const bool corta = casillas.size() == 2 || CharAt(casillas, 1) == 'x';
    if (corta) casillas += '=';
    return casillas + pieza;
}

}  // namespace

std::string NormalizaJugada(std::string_view palabra) {
    std::string jugada(palabra);
    if (jugada != "--") std::erase(jugada, '-');  // a pass would be left without a text
    return NormalizaCoronacion(jugada).value_or(jugada);
}
