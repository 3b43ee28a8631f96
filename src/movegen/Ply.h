#pragma once

#include <cassert>

#include "movegen/Sort.h"

// One stack of frames for the thread that leads the search, and one for each of 256 workers.
constexpr int NUM_PILAS = 257;
constexpr int MARCOS_POR_PILA = 70;

// The sorters of every ply. They are never cleared, which is how killers reach the next node.
extern CSort Frames[NUM_PILAS][MARCOS_POR_PILA];
// How many frames of each stack are in use. Every node changes its thread's count, so no two
// share a cache line.
struct alignas(64) CAltura {
    int Marcos;
    operator int&() { return Marcos; }
};
extern CAltura _BaseIndex[NUM_PILAS];

// Holds the next free frame of a thread's stack for as long as it lives.
class PLY {
public:
    const int Index;
    const int ThreadId;
    CSort* const Frame;

    explicit PLY(int Thread)
        : Index(_BaseIndex[Thread]), ThreadId(Thread), Frame(Frames[Thread] + Index) {
        static_assert(MARCOS_POR_PILA == 70, "spelled out below for the assertion's message");
        assert(_BaseIndex[Thread] < 70);
        ++_BaseIndex[Thread];
    }
    ~PLY() {
        assert(_BaseIndex[ThreadId] > 0);
        --_BaseIndex[ThreadId];
    }
    PLY(const PLY&) = delete;
    PLY& operator=(const PLY&) = delete;

    // How many more frames the thread's stack can give.
    static int Libres(int Thread) { return MARCOS_POR_PILA - _BaseIndex[Thread]; }

    void Inicializa(CDiagrama* tablero, int soloCapturas) {
        Frame->Inicializa(tablero, soloCapturas);
    }
    CJugada SiguienteJugada() { return Frame->SiguienteJugada(); }
    CJugada SiguienteJugadaQ() { return Frame->SiguienteJugadaQ(); }
    CJugada SiguienteLegal() { return Frame->SiguienteLegal(); }
    int Mueve(CJugada jugada) { return Frame->Diagrama->Mueve(jugada); }
    bool MueveSiLegal(CJugada jugada) { return Frame->MueveSiLegal(jugada); }
    // Also puts back the castling rights and the en-passant square.
    void DesMueve(CJugada jugada) { Frame->DesMueve(jugada); }
};
