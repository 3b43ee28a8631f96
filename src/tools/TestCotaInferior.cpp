/*
 * Takes two measurements on the positions of an EPD suite and tallies how many are solved.
 * MideCota compares a search with one made after passing the move, and adds to the Cota totals,
 * which carry on from one run to the next. PiensaRaiz then reloads the line and searches it to
 * depths 1 and 2, filling Estadisticas, which Ejecuta clears for each run, and leaving the move
 * that EsSolucion judges.
 */
#include "tools/TestCotaInferior.h"

#include <cinttypes>
#include <cmath>
#include <cstdlib>

#include "board/Evaluador.h"
#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"

std::int64_t CotaPosiciones = 0, CotaAciertos = 0, CotaSuma = 0;
std::array<CEstadistica, 70> Estadisticas;

namespace {

constexpr int MAX_POSICIONES = 1000000, POSICIONES_POR_AVISO = 1000;

double PorcentajeDeAciertos() {
    return 100.0 * static_cast<double>(CotaAciertos) / static_cast<double>(CotaPosiciones);
}

// The passed position is searched for the other side, hence the minus sign. If that search gives
// -15 the bound is 15; a first value of 40 then counts as a hit and adds 25. Positions in check,
// or with a mate value from either search, are left out of the count.
void MideCota() {
    CPartida& partida = PartidaGlobal;
    partida.LimiteNodos = 0;
    partida.ProfundidadMax = 3;
    const int valor = partida.Piensa();

    partida.ProfundidadMax = 1;
    if (partida.Tablero.EnJaque()) return;  // a pass would leave the king to be taken
    partida.Tablero.CambiaTurno();
    const int cota = -partida.Piensa();
    partida.Tablero.CambiaTurno();

    if (EsMate(valor) || EsMate(cota)) return;
    ++CotaPosiciones;
    if (valor < cota) return;
    ++CotaAciertos;
    CotaSuma += valor - cota;
}

int BuscaRaiz(int profundidad) {
    PartidaGlobal.LimpiaPila();
    PartidaGlobal.Parada = 0;
    return PartidaGlobal.RaizVentana(profundidad, -INFINITO, INFINITO);
}

}  // namespace

void CTestCotaInferior::Ejecuta() {
    Primera = Indice = 0;
    Cuantas = MAX_POSICIONES;
    if (!Empieza()) return;
    BorraEstadisticas();

    if (Abre()) {
        // Indice counts usable lines only, since SiguientePosicion passes over the rest.
        for (; Indice <= Primera + Cuantas && SiguientePosicion(); ++Indice) {
            if (Indice < Primera || Indice >= Primera + Cuantas) continue;
            if (TestPosicion()) {
                ++Aciertos;
            } else {
                ++Fallos;
            }
        }
    }
    Resumen();
    Print("Percent lowerbound ok %2.2lf\n", PorcentajeDeAciertos());
}

// No report files are created here, so Ejecuta keeps the tally itself instead of going through
// Anota, which writes to them.
int CTestCotaInferior::Abre() { return FicheroEpd.Open(Fichero); }

void CTestCotaInferior::Resumen() { Termina(); }

int CTestCotaInferior::TestPosicion() {
    MideCota();
    if (CotaPosiciones % POSICIONES_POR_AVISO == 0) {
        Print("after %" PRId64 " position Percent lowerbound ok %2.2lf dif %lf\n", CotaPosiciones,
              PorcentajeDeAciertos(),
              static_cast<double>(CotaSuma) / static_cast<double>(CotaAciertos));
    }
    PiensaRaiz();
    NodosTotal += PartidaGlobal.Nodos;
    return EsSolucion();
}

void CTestCotaInferior::PiensaRaiz() {
    CPartida& partida = PartidaGlobal;
    partida.Tablero.LeeFen(Linea);
    EvaluadorGlobal.PreparaTablas(partida.Tablero);
    partida.MejorJugada[0] = '\0';
    partida.TiempoLimite = partida.NumJugadasRaiz = 0;

    partida.UltimoValor = BuscaRaiz(1);
    const int primero = std::abs(partida.UltimoValor) == INFINITO ? 0 : partida.UltimoValor;
    // A copy, because the second search writes its move to the same buffer.
    const std::string primeraJugada = partida.MejorJugada;
    const int segundo = BuscaRaiz(2);

    if (!EsMate(primero) && !EsMate(segundo)) {
        CEstadistica& estadistica = Estadisticas[0];
        const double diferencia = primero - segundo;
        estadistica.Casos += 1;
        estadistica.Suma += diferencia;
        estadistica.SumaCuadrados += diferencia * diferencia;
        estadistica.Iguales += primero == segundo;
        estadistica.Cambios += primeraJugada != partida.MejorJugada;
    }
    if (std::abs(segundo) == MATE) {
        CopyText(partida.MejorJugada, "resign");
    } else {
        partida.UltimoValor = segundo;
    }
}

void ImprimeEstadisticas() {
    int d = 0;
    for (const CEstadistica& e : Estadisticas) {
        // Entries are filled from the front, so the first empty one ends the table; this also
        // keeps the divisions below from a zero count.
        if (e.Casos == 0) break;
        const double media = e.Suma / e.Casos;
        // With differences of 10 and -20 the sums are -10 and 500: the mean is -5, the variance
        // 500 / 2 - 25 = 225, and the deviation 15.
        const double desviacion = std::sqrt(e.SumaCuadrados / e.Casos - media * media);
        Print(
            "info string Estadis d=%d casos:%5.0lf Media=%5.2lf sdev=%5.2lf Cambio %3.2lf f:%5.0lf "
            "\n",
            d++, e.Casos, media, desviacion, 100 * e.Cambios / e.Casos, e.Iguales);
    }
}

void BorraEstadisticas() { Estadisticas = {}; }
