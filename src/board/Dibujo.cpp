// The board as a picture for people.
#include "board/Diagrama.h"
#include "common/File.h"

namespace {

constexpr char RAYA[] = "       +---+---+---+---+---+---+---+---+\n";

// Each case prints four characters, a bar and a cell of three, to match the spacing of RAYA; the
// bar that closes the rank is left to Imprime.
void ImprimeCelda(std::FILE* fichero, const CDiagrama& tablero, int casilla) {
    const char letra = tablero.LetrasPieza[tablero.board(casilla)];
    // Squares whose file and rank add up to an odd number are light: a1 gives 0 and stays blank
    // when empty, h1 gives 7 and gets a dot.
    const bool clara = (Columna(casilla) + Fila(casilla)) % 2 != 0;
    switch (tablero.ColorEn(casilla)) {
        case BLANCAS: std::fprintf(fichero, "|<%c>", letra); break;
        case NEGRAS: std::fprintf(fichero, "|-%c-", letra); break;
        default: std::fputs(clara ? "| . " : "|   ", fichero);
    }
}

}  // namespace

void CDiagrama::Imprime(std::FILE* fichero) const {
    std::fprintf(fichero, "\n%s", RAYA);
    for (int fila = 7; fila >= 0; --fila) {
        std::fprintf(fichero, "   %2d  ", fila + 1);
        for (int columna = 0; columna < 8; ++columna) {
            ImprimeCelda(fichero, *this, Casilla(columna, fila));
        }
        std::fprintf(fichero, "|\n%s", RAYA);
    }
    std::fputs("         a   b   c   d   e   f   g   h\n\n", fichero);
}

bool CDiagrama::ImprimeLog() const {
    const FileHandle fichero{std::fopen(FICHERO_DIAGRAMAS, "a+")};
    if (!fichero) return false;
    Imprime(fichero.get());
    // Output is buffered, so a failed write may only show at the flush.
    return std::fflush(fichero.get()) == 0;
}
