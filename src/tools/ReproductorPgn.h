#pragma once

#include <array>

#include "tools/LectorPgn.h"

// Replays each game of a PGN file on PartidaGlobal's board, up to its first move that cannot be
// played.
class CReproductorPGN : public CLectorPGN {
public:
    std::vector<std::array<std::string, 2>> TextosJugadas;  // the moves, by number and colour
    int ColorJugada = 0;                                    // who played the last of them
    int JugadasCompletas = 0;  // moves that both sides had completed before it
    int Resultado = 0;

    void Partida(std::string_view texto, int resultado) override;

    // Gets to see every position of the game in turn.
    virtual void Posicion() {}
    virtual void Reservado() {}

private:
    // Each says whether the game goes on.
    bool CompruebaNumero(const std::string& numero) const;
    bool Juega(const std::string& jugada);
};
