// The `debug` command, which leads to the tools.
#include "board/Evaluador.h"
#include "bstar/BStar.h"
#include "bstar/SearchThread.h"
#include "bstar/TreeLog.h"
#include "common/Print.h"
#include "search/Partida.h"
#include "tools/Herramientas.h"
#include "tools/Pgn2Epd.h"
#include "tools/TestCotaInferior.h"
#include "uci/Uci.h"

namespace {

std::string GameFen() {
    char fen[TAMANO_FEN];
    PartidaGlobal.Tablero.EscribeFen(fen);
    // The return copies the text into a std::string, so nothing points to the local buffer once
    // the function ends.
    return fen;
}

void ShowSizes() {
    Print("info string debug test on\n");
    CHerramientas::ImprimeTamanos();
    Print("info string debug test off\n");
}

void LoadKiwipete() {
    PartidaGlobal.SetPosicion(
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1 ");
    Print("info string kiwipete position loaded\n");
}

void ShowBoard() {
    PartidaGlobal.Tablero.ImprimeConsola();
    Print("%s\n", GameFen().c_str());
}

void ShowScore() {
    // As in CTestSimetria::Puntua, the tables are prepared for the current board just before it is
    // scored.
    EvaluadorGlobal.PreparaTablas(PartidaGlobal.Tablero);
    Print("%s;%d\n", GameFen().c_str(), PartidaGlobal.Tablero.Evalua());
}

// The test object goes when this returns, but the Cota totals are globals, so the percentage
// printed by a later run also covers this one.
void TestLowerBound(const char* file) {
    CTestCotaInferior test;
    test.LimiteProfundidad = 1;
    test.Fichero = file;
    test.Ejecuta();
}

}  // namespace

void CUci::Debug() {
    const char* const tool = NextWord();
    if (!tool) return;
    // on and off are answered before the search is cancelled, so they leave a running search
    // alone.
    if (Matches(tool, "on")) return Print("info string debug mode on\n");
    if (Matches(tool, "off")) return Print("info string debug mode off\n");

    // The tools use the game, the tree and the workers, and run to their end on this thread.
    CancelSearchThread();
    // A word that matches none of the branches below does nothing more, though the search has been
    // cancelled by then.
    if (Matches(tool, "test")) {
        ShowSizes();
    } else if (Matches(tool, "kiwipete")) {
        LoadKiwipete();
    } else if (Matches(tool, "testepd")) {
        DebugTestEpd();
    } else if (Matches(tool, "perft")) {
        DebugPerft();
    } else if (Matches(tool, "display")) {
        ShowBoard();
    } else if (Matches(tool, "score")) {
        ShowScore();
    } else if (Matches(tool, "split")) {
        // Without a file name the command ends silently, as simetria does; testepd, perft and eval
        // print a message instead.
        if (const char* file = NextWord()) CHerramientas::SeparaEpd(file);
    } else if (Matches(tool, "reset")) {
        PartidaGlobal.Reinicia();
    } else if (Matches(tool, "suite")) {
        CHerramientas::Suite();
    } else if (Matches(tool, "simetria")) {
        if (const char* file = NextWord()) CHerramientas::TestSimetria(file);
    } else if (Matches(tool, "pgn2epd")) {
        CPgn2Epd().Lee(NextToken());
    } else if (Matches(tool, "bstar")) {
        BStar().GoTest();
    } else if (Matches(tool, "test1")) {
        // The same test as eval, on a fixed file name.
        TestLowerBound("vtest11.epd");
    } else if (Matches(tool, "eval")) {
        DebugEval();
    } else if (Matches(tool, "dumptree")) {
        CTreeLog().Dump();
    }
}

// The limit is read before the file name, in the order of the command: `debug testepd 5 a.epd`
// gives 5 and a.epd. The optional itself is tested, not its value, so a limit of 0 is accepted.
void CUci::DebugTestEpd() {
    const std::optional<int> limit = NextNumber();
    if (const char* file = NextWord(); limit && file) return CHerramientas::TestEpd(*limit, file);
    Print("info string Sintax: debug testepd depth(0-50) file.pgn\n");
    Print("info string Sintax: debug testepd time(miliseg) file.pgn\n");
}

void CUci::DebugPerft() {
    // Only a missing word brings up the usage line; one that is there goes through ToNumber as it
    // stands.
    if (const char* depth = NextWord()) return CHerramientas::Perft(ToNumber(depth));
    Print("info string Sintax: debug perft depth\n");
}

void CUci::DebugEval() {
    if (const char* file = NextToken()) return TestLowerBound(file);
    Print("info string debug eval: the file name is missing\n");
}
