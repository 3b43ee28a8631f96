// The scale of search values, in centipawns.
#pragma once

// A mate is worth this much, less one for each ply that it takes.
constexpr int MATE = 30000;
// Beyond every value: the open bound of a window.
constexpr int INFINITO = 999999;

// Whether a value of the alpha-beta search, or one shown to the user, stands for a mate.
constexpr int LIMITE_MATE = 29949;
constexpr bool EsMate(int valor) { return valor > LIMITE_MATE || valor < -LIMITE_MATE; }
