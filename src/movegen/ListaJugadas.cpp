// The board's own move list, which takes a sorter to make.
#include <cassert>

#include "movegen/Sort.h"

void CDiagrama::CalculaJugadasPosibles() {
    NumJugadas = 0;
    if (PorQueNoTieneLista()) return;
    CSort sorter(*this);
    while (const CJugada J = sorter.SiguienteJugada()) {
        assert(board(J.desglose.f) == J.desglose.pieza);
        Jugadas[NumJugadas++] = J;
    }
}
