/*
 * Reads an EPD suite line by line, lets the engine search the positions and reports how many
 * answers fit. ParseaLinea sets the game's board and Soluciones from the line, TestPosicion
 * searches that board, and EsSolucion compares the game's MejorJugada with them; Anota then counts
 * the line and copies it to a file. Empieza must come before the limits are set, because it zeroes
 * them. Derived tests replace the virtual steps and share the parsing and the counters.
 */
#include "tools/TestEpd.h"

#include <algorithm>
#include <cinttypes>

#include "board/PositionHistory.h"
#include "bstar/BStar.h"
#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"
#include "tools/Epd.h"
#include "tools/NormalizaJugada.h"

namespace {

constexpr int PUNTOS_POR_ACIERTO = 500;
constexpr std::string_view SEPARADORES = " \t\r;";

// Where `clave` stands in the line as a word of its own, outside quotes; or npos.
std::size_t BuscaClave(std::string_view linea, std::string_view clave) {
    // In `id "bm 5"; bm e4` the first bm stands inside quotes and is passed over, so the second is
    // found.
    bool entreComillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        if (linea[i] == '"') entreComillas = !entreComillas;
        if (entreComillas || !linea.substr(i).starts_with(clave)) continue;
        const std::size_t fin = i + clave.size();
        if ((i == 0 || IsOneOf(linea[i - 1], SEPARADORES)) &&
            (fin == linea.size() || IsOneOf(linea[fin], SEPARADORES))) {
            return i;
        }
    }
    return std::string_view::npos;
}

void EscribeFecha(OutputFile& fichero, std::time_t momento) {
    // asctime ends its text with a line feed of its own, so a blank line follows the date.
    fichero.Printf("Fecha %s\n", std::asctime(std::localtime(&momento)));
}

}  // namespace

// ---- The run

void CTestEPD::Ejecuta() {
    if (!Empieza()) return;
    if (TieneProfundidad()) PartidaGlobal.ProfundidadMax = LimiteProfundidad;
    PartidaGlobal.TiempoLimite = LimiteTiempo;

    if (Abre()) {
        OlvidaPartida();
        while (SiguientePosicion()) {
            Print("PARCIAL %d - %d\n", Aciertos, Fallos);
            Print("%s\n", Linea.c_str());
            Anota(TestPosicion());
        }
    }
    // Called even when Abre has failed; it returns at once if the suite is not open.
    Resumen();
    Print("Test Finalizado %d - %d %f score %" PRId64 " t=%ld\n", Aciertos, Fallos,
          static_cast<double>(Aciertos) / (Aciertos + Fallos), Puntuacion,
          static_cast<long>(Fin - Inicio));
}

// The counters are cleared even when there is no file, but AciertosFinal and NodosFinal keep the
// figures of the last finished run.
bool CTestEPD::Empieza() {
    Aciertos = Fallos = 0;
    NodosTotal = Puntuacion = 0;
    FactorRamificacion = 0.0;
    Inicio = Fin = 0;
    ResumenEscrito = false;
    LogEnabled = 0;
    if (!Fichero) return false;
    PartidaGlobal.ProfundidadMax = PartidaGlobal.TiempoLimite = 0;
    return true;
}

void CTestEPD::OlvidaPartida() {
    GameHistory.Clear();
    BStar::ResetPool();
}

bool CTestEPD::TieneProfundidad() const {
    return LimiteProfundidad != 0 && LimiteProfundidad <= MAX_LIMITE_PROFUNDIDAD;
}

int CTestEPD::TestPosicion() {
    if (TieneProfundidad()) SetFixedProbeDepth(LimiteProfundidad);
    char fen[TAMANO_FEN];
    PartidaGlobal.Tablero.EscribeFen(fen);
    BStar busqueda;
    busqueda.Go(fen);
    NodosTotal += busqueda.Expansions;
    Coste = busqueda.ExpansionsAtPvChange;
    return EsSolucion();
}

int CTestEPD::EsSolucion() const {
    const std::string_view respuesta = PartidaGlobal.MejorJugada;
    // Without this, an empty answer would match an unused, empty entry of Soluciones and pass as a
    // best move.
    if (respuesta.empty()) return 0;
    const bool nombrada = std::ranges::find(Soluciones, respuesta) != Soluciones.end();
    return EsBm ? nombrada : !nombrada;
}

void CTestEPD::Anota(bool resuelta) {
    if (resuelta) {
        ++Aciertos;
        // An answer settled after 120 expansions earns 380; past 500 the position lowers the score
        // although it is solved.
        Puntuacion += PUNTOS_POR_ACIERTO - Coste;
    } else {
        ++Fallos;
    }
    OutputFile& fichero = resuelta ? FicheroSi : FicheroNo;
    fichero.Write(Linea + '\n');
    fichero.Flush();
}

// ---- The lines

bool CTestEPD::SiguientePosicion() {
    while (LeeLineaEpd(FicheroEpd, Linea)) {
        if (ParseaLinea()) return true;
    }
    return false;
}

bool CTestEPD::ParseaLinea() {
    if (Linea.ends_with('\n')) Linea.pop_back();
    // A line with both keys is read as bm, since am is looked for only when bm is missing.
    Cursor = BuscaClave(Linea, "bm");
    EsBm = Cursor != std::string::npos;
    if (!EsBm) Cursor = BuscaClave(Linea, "am");
    if (Cursor == std::string::npos) {
        AvisaLineaSaltada(Linea, "it has neither bm nor am");
        return false;
    }

    FenEpd = Linea.substr(0, Cursor);
    if (!CargaPosicionEpd(FenEpd, Linea)) return false;
    Log("%s", Linea.c_str());

    // Steps over the two letters of the key. If nothing follows, the min turns npos into the
    // line's length, from which substr gives an empty text.
    Cursor = std::min(Linea.find_first_not_of(" \t", Cursor + 2), Linea.size());
    // With no terminator the count is npos less Cursor, still more than what is left, so the text
    // runs to the end of the line.
    TextoSolucion = Linea.substr(Cursor, Linea.find_first_of("\r;", Cursor) - Cursor);
    std::erase(TextoSolucion, '-');  // a lone hyphen must not use up one of the three solutions
    LeeSoluciones();
    return true;
}

// An unreadable solution is kept as "no move", and so matches nothing.
void CTestEPD::LeeSoluciones() {
    CDiagrama& tablero = PartidaGlobal.Tablero;
    tablero.CalculaJugadasPosibles();
    Soluciones = {};
    std::string_view resto = TextoSolucion;
    for (std::size_t i = 0; i < Soluciones.size(); ++i) {
        const std::string_view san = TakeWord(resto, " \t,!?");
        if (san.empty() && i > 0) break;
        // The result is a place counted from 1, or 0 for no match, in the list that
        // CalculaJugadasPosibles has just made for this board; hence the - 1 below.
        Longitud = tablero.BuscaJugadaSAN(NormalizaJugada(san));
        Soluciones[i] = JugadaATexto(Longitud ? tablero.Jugadas[Longitud - 1] : CJugada{});
    }
}

// ---- The files

int CTestEPD::Abre() {
    if (!FicheroEpd.Open(Fichero, {FICHERO_RESUMEN, FICHERO_SI, FICHERO_NO})) return 0;
    FicheroResumen.Create(FICHERO_RESUMEN);
    FicheroSi.Create(FICHERO_SI);
    FicheroNo.Create(FICHERO_NO);

    Inicio = std::time(nullptr);
    FicheroResumen.Printf("Test %s\n", Fichero);
    EscribeFecha(FicheroResumen, Inicio);
    FicheroResumen.Flush();
    return 1;
}

void CTestEPD::Resumen() {
    if (!FicheroEpd.IsOpen()) return;
    Fin = std::time(nullptr);
    const int probadas = Aciertos + Fallos;
    FicheroResumen.Printf("Resumen Test %s\n", Fichero);
    EscribeFecha(FicheroResumen, Fin);
    FicheroResumen.Printf("Tiempo %ld\n", static_cast<long>(Fin - Inicio));
    FicheroResumen.Printf("Branch Factor %f\n", FactorRamificacion / probadas);
    if (probadas != 0) {
        // The product is taken in 64 bits so that a large count does not overflow, and the
        // division drops the fraction: 2 of 3 gives 66%.
        FicheroResumen.Printf("\nTotal %d aciertos %d fallos => %2d%% \n", Aciertos, Fallos,
                              static_cast<int>(std::int64_t{100} * Aciertos / probadas));
    }

    // A run that ends within the second it began in counts as one second, so the division below
    // never has a zero divisor. The Tiempo line above has already printed the unadjusted figure.
    Fin = std::max(Fin, Inicio + 1);
    const std::int64_t porSegundo = NodosTotal / (Fin - Inicio);
    FicheroResumen.Printf("\nNodes %" PRId64 " nps %" PRId64 "\n", NodosTotal, porSegundo);
    Print("\nNodes %" PRId64 " nps %" PRId64 " \n", NodosTotal, porSegundo);
    Termina();
}

void CTestEPD::Termina() {
    AciertosFinal = Aciertos;
    NodosFinal = NodosTotal;
    FicheroSi.Close();
    FicheroNo.Close();
    ResumenEscrito = FicheroResumen.Close();
    FicheroEpd.Close();
}
