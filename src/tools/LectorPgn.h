#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/File.h"

// Removes the comments in braces, and the spaces after each.
void QuitaComentarios(std::string& texto);

// Reads a PGN file, and hands the main line of each game to Partida. A game that begins from a
// position of its own is left out.
class CLectorPGN {
public:
    int InicioMs = 0, FinMs = 0;                 // ClockMs at the start and the end of Lee
    int Partidas = 0;                            // games handed over
    std::string Evento, Ronda, Blancas, Negras;  // the latest Event, Round, White and Black tags
    int Parar = 0;                               // not 0: read no further

    virtual ~CLectorPGN() = default;

    // Reads the whole file. Without a name it does nothing.
    void Lee(const char* fichero);

    // Receives a game's moves and move numbers, and its result: 1 for White, -1 for Black, else 0.
    virtual void Partida(std::string_view /*texto*/, int /*resultado*/) {}
    // Called before the first game and after the last, if the file opened.
    virtual void Abre() {}
    virtual void Cierra() {}

protected:
    // The files that Abre overwrites, none of which may be the input.
    virtual std::vector<std::string> Salidas() const { return {}; }
    // Tells the user of a fault in the file, in an `info string` line.
    virtual void Avisa(const std::string& aviso);

private:
    void LeeLinea(std::string_view linea);
    // Each takes something off the front of the line, or passes on to another Lugar.
    void LeeJugadas(std::string_view& linea);
    void LeeComentario(std::string_view& linea);
    void LeeEtiqueta(std::string_view& linea);
    // Ends a comment that was never closed, and its game with it.
    void CortaComentario();
    // Acts on the tag that has been read.
    void GuardaEtiqueta();
    // Hands over the games in TextoPartida: more than one if the later ones have no tags.
    void EntregaPartidas();
    void Entrega(std::string_view jugadas);

    InputFile FicheroPgn;
    // What the reader is in the middle of: move text, a comment in braces, or a tag.
    enum { EN_JUGADAS, EN_COMENTARIO, EN_ETIQUETA } Lugar = EN_JUGADAS;
    std::string LineaPgn;      // the current line
    std::string Etiqueta;      // the tag so far
    std::string TextoPartida;  // the move text since the last tag
    bool HayJugadas = false;   // it holds more than comments

    // Lines are counted from 1: the current one, and the one on which the latest comment opened.
    std::int64_t NumeroLinea = 0, LineaComentario = 0;

    // What the current game's tags have said.
    bool ConEvento = false;
    bool PosicionPropia = false;  // it does not begin from the start position
    int ResultadoLeido = 0;
};

// Whether a word of the move text is the game's result.
bool EsResultado(std::string_view palabra);
