/*
 * Runs the debugging jobs: counting move paths, running test suites and sorting positions into
 * files by phase. Perft and the splitter work directly on PartidaGlobal, so they change its node
 * count or its position. The suites go through CTestEPD, whose report is then moved to a file
 * named after the suite, since each run writes to the same FICHERO_RESUMEN.
 */
#include "tools/Herramientas.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <filesystem>

#include "common/Clock.h"
#include "common/Print.h"
#include "search/Partida.h"
#include "tools/Epd.h"
#include "tools/TestSimetria.h"

namespace {

// Each ply of perft keeps a sorter on the stack, and no count this deep would ever end.
constexpr int MAX_PERFT = 64;
int PerftStart = 0;

// The phase of a game, from 0 with all the pieces on the board to 32 with none.
constexpr int ULTIMA_FASE = 32;

// Knights and bishops weigh 1, rooks 3 and queens 6, so a full set gives 32 - (4 + 4 + 12 + 12) =
// 0, and two rooks alone give 32 - 6 = 26. Promotions can push the sum below 0; the clamp keeps
// the result usable as an index into the 33 files of SeparaEpd.
int FaseDe(const CDiagrama& tablero) {
    constexpr int PESO[DAMA + 1] = {0, 0, 1, 1, 3, 6};
    int fase = ULTIMA_FASE;
    for (int pieza = CABALLO; pieza <= DAMA; ++pieza) {
        const auto& piezas = tablero.Piezas[pieza];
        fase -= PESO[pieza] * Popcount64(piezas[BLANCAS] | piezas[NEGRAS]);
    }
    return std::max(fase, 0);
}

// Says whether the run left a report.
bool EjecutaSuite(int limite, const char* fichero) {
    CTestEPD test;
    if (limite <= CTestEPD::MAX_LIMITE_PROFUNDIDAD) {
        test.LimiteProfundidad = limite;
    } else {
        test.LimiteTiempo = limite;
    }
    test.Fichero = fichero;
    test.Ejecuta();
    return test.ResumenEscrito;
}

void EjecutaYArchiva(const std::string& nombre, int milisegundos) {
    // Without a new report, the move below could file an older one under this name.
    if (!EjecutaSuite(milisegundos, (nombre + ".epd").c_str())) return;
    const std::string carpeta = "c:/test/result/", destino = carpeta + nombre + ".txt";
    std::error_code error;
    std::filesystem::create_directories(carpeta, error);
    // This call resets error, so a folder that could not be created shows up only if the move
    // fails as well.
    std::filesystem::rename(FICHERO_RESUMEN, destino, error);
    if (error) ReportFileError("move", FICHERO_RESUMEN + (" to " + destino));
}

}  // namespace

void CHerramientas::Perft(int profundidad) {
    if (const char* motivo = PartidaGlobal.Tablero.PorQueNoEsJugable()) {
        return Print("info string position is not playable: %s\n", motivo);
    }
    if (profundidad > MAX_PERFT)
        return Print("info string perft cannot go deeper than %d\n", MAX_PERFT);

    PerftStart = ClockMs();
    // PerftRec only adds to Nodos, so the count must start from zero.
    PartidaGlobal.Nodos = 0;
    PartidaGlobal.Tablero.RecalculaPST();
    PerftRec(profundidad);

    const int medido = ClockMs() - PerftStart, milisegundos = medido > 0 ? medido : 1000;
    LogEnabled = 1;
    Print("Total Jugadas %" PRId64 " en %d nps=%" PRId64 "\n", PartidaGlobal.Nodos, milisegundos,
          PartidaGlobal.Nodos / milisegundos);
    LogEnabled = 0;
}

void CHerramientas::PerftRec(int profundidad) {
    if (profundidad <= 0) return;
    // Each level has its own sorter, which yields legal moves until an empty one ends the loop.
    for (CSort sorter(PartidaGlobal.Tablero); const CJugada jugada = sorter.SiguienteLegal();) {
        // At the last ply the moves are already known to be legal, so they are counted without
        // being played.
        if (profundidad == 1) {
            ++PartidaGlobal.Nodos;
            continue;
        }
        PartidaGlobal.Tablero.Mueve(jugada);
        PerftRec(profundidad - 1);
        // The move is taken back through the sorter that supplied it, before that sorter is asked
        // for the next.
        sorter.DesMueve(jugada);
    }
}

void CHerramientas::ImprimeTamanos() {
    Print("CSort %zu\n", sizeof(CSort));
    Print("CJugada %zu\n", sizeof(CJugada));
    Print("CDiagrama %zu\n", sizeof(CDiagrama));
    Print("CPartida %zu\n", sizeof(CPartida));
    Print("PLY %zu\n", sizeof(PLY));
}

void CHerramientas::TestEpd(int limite, const char* fichero) { EjecutaSuite(limite, fichero); }

void CHerramientas::Suite() {
    for (int fase = 0; fase <= ULTIMA_FASE; ++fase) {
        EjecutaYArchiva("split_" + std::to_string(fase), 1000);
    }
    for (const char* nombre : {"wac", "wcsac", "twgcg"}) EjecutaYArchiva(nombre, 5000);
    for (const char* nombre : {"pet", "eet"}) EjecutaYArchiva(nombre, 60000);
}

void CHerramientas::TestSimetria(const char* fichero) {
    CTestSimetria test;
    test.Fichero = fichero;
    test.Ejecuta();
}

void CHerramientas::SeparaEpd(const char* fichero) {
    std::vector<std::string> nombres;
    for (int fase = 0; fase <= ULTIMA_FASE; ++fase) {
        nombres.push_back("sp_" + std::to_string(fase) + ".epd");
    }
    InputFile entrada;
    // The output names go along so that none of them can be the input, and this comes before any
    // output is created.
    if (!entrada.Open(fichero, nombres)) return;
    std::array<OutputFile, ULTIMA_FASE + 1> salidas;
    for (int fase = 0; fase <= ULTIMA_FASE; ++fase) salidas[fase].Create(nombres[fase]);

    for (std::string linea; LeeLineaEpd(entrada, linea) && linea[0] != '\0';) {
        // Loading makes the position the game's, and FaseDe then reads that board to pick the
        // file. The line is written as it was read, line feed included.
        if (CargaPosicionEpd(linea, linea)) salidas[FaseDe(PartidaGlobal.Tablero)].Write(linea);
    }

    bool completa = !entrada.Failed();
    // Unlike &&, this still calls Close on the remaining files after one has failed.
    for (OutputFile& salida : salidas) completa &= salida.Close();
    if (completa) Print("Separacion finalizada\n");
}
