#pragma once

#include <array>

#include "tools/TestEpd.h"

// Sums over every run of the process: the positions counted, those in which the bound held, and by
// how much it held.
extern std::int64_t CotaPosiciones, CotaAciertos, CotaSuma;

// How a search's value and move change when it goes one ply deeper.
struct CEstadistica {
    double Casos;          // positions
    double Suma;           // of the differences in value
    double SumaCuadrados;  // of their squares
    double Cambios;        // the best move changed
    double Iguales;        // the value did not
};
// Of the last run, by depth. Only the step from depth 1 to depth 2, the first entry, is measured.
extern std::array<CEstadistica, 70> Estadisticas;
void ImprimeEstadisticas();
void BorraEstadisticas();

// Measures how often passing the move gives a lower bound (cota inferior) on a position's value.
// Null-move pruning and the optimistic values of B* both rest on that.
class CTestCotaInferior : public CTestEPD {
public:
    // The positions tested are `Cuantas` from number `Primera` on; `Indice` is the current one.
    int Primera = 0, Cuantas = 0, Indice = 0;

    void Ejecuta() override;
    int Abre() override;
    void Resumen() override;
    int TestPosicion() override;

    // Searches the line's position to depths 1 and 2, and notes the change in Estadisticas.
    void PiensaRaiz();
};
