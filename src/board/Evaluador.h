// The evaluation: material plus a bonus for the square that each man stands on.
#pragma once

#include "board/Diagrama.h"

// The UCI option that chooses between the two sets of tables.
extern bool ufo_eval;

// Give the board its piece-square tables from the standard set, or from the "ufo" set. The kings'
// table depends on the material on the board now, and stays until the next call.
void PreparaTablasEstandar(CDiagrama& tablero);
void PreparaTablasUfo(CDiagrama& tablero);

class CEvaluador {
public:
    // Gives the board the tables that `ufo_eval` chooses, and adds up its score.
    void PreparaTablas(CDiagrama& tablero) const;
};

inline constexpr CEvaluador EvaluadorGlobal;
