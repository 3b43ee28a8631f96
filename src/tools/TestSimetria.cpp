/*
 * Checks that the evaluation treats both colours alike: TestPosicion scores a copy of the board
 * and the game's own board, reread with the colours exchanged, and the position is solved if they
 * agree.
 */
#include "tools/TestSimetria.h"

#include "board/Evaluador.h"
#include "search/Partida.h"

int CTestSimetria::TestPosicion() {
    CDiagrama leido = PartidaGlobal.Tablero;
    CDiagrama& espejo = PartidaGlobal.Tablero;
    char fen[TAMANO_FEN];
    leido.EscribeFen(fen);
    espejo.LeeFen(fen, 1);
    if (Puntua(leido) == Puntua(espejo)) return 1;

    if (!SinDiagramas && !(leido.ImprimeLog() && espejo.ImprimeLog())) {
        ReportFileError("write", FICHERO_DIAGRAMAS);
        SinDiagramas = true;
    }
    return 0;
}

int CTestSimetria::Puntua(CDiagrama& tablero) const {
    // Both boards share one evaluator, so its tables are prepared anew before each score.
    EvaluadorGlobal.PreparaTablas(tablero);
    return tablero.Evalua();
}
