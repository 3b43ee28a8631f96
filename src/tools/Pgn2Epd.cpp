/*
 * Turns the positions that CReproductorPGN replays into lines of an EPD suite: Posicion, called
 * after each move played, appends the board to the file that Abre creates and Cierra closes.
 */
#include "tools/Pgn2Epd.h"

#include "common/Print.h"
#include "search/Partida.h"

namespace {

constexpr char FICHERO_SCORE[] = "score.txt";
constexpr int JUGADAS_DE_APERTURA = 11;  // full moves that are not written
constexpr int MAX_POSICIONES = 10000000;

}  // namespace

std::vector<std::string> CPgn2Epd::Salidas() const { return {FICHERO_SCORE}; }

void CPgn2Epd::Abre() {
    Posiciones = 0;
    Parar = !FicheroScore.Create(FICHERO_SCORE);
}

void CPgn2Epd::Posicion() {
    if (Posiciones > MAX_POSICIONES) Parar = 1;
    // Black's move is counted only after this call, so the first position written is the one after
    // White's 12th move, when JugadasCompletas is 11.
    if (Parar || JugadasCompletas < JUGADAS_DE_APERTURA) return;

    if (++Posiciones % 1000 != 0) {
        std::putchar('.');
        HayPuntos = true;
    }
    char fen[TAMANO_FEN];
    PartidaGlobal.Tablero.EscribeFen(fen);
    // CTestEPD::ParseaLinea passes over a line with neither bm nor am, so the dummy move keeps the
    // line usable.
    FicheroScore.Printf("%s bm a1a1;\n", fen);
}

void CPgn2Epd::Cierra() {
    TerminaPuntos();
    FicheroScore.Write("quit\n");
    FicheroScore.Close();
}

void CPgn2Epd::Avisa(const std::string& aviso) {
    TerminaPuntos();
    CReproductorPGN::Avisa(aviso);
}

void CPgn2Epd::TerminaPuntos() {
    if (HayPuntos) Print("\n");
    HayPuntos = false;
}
