#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "board/Diagrama.h"
#include "movegen/Ply.h"
#include "search/Valores.h"

// A game (partida): a board, and the alpha-beta search that runs on it. The engine does not choose
// its move with this search; B* uses it as the probe that gives a node its value.
class CPartida {
public:
    static constexpr int MAX_PROFUNDIDAD = 65;
    static constexpr int TAMANO_PILA = 70;
    static constexpr int MAX_CLAVES_PARTIDA = 512;

    int Profundidad = 0;            // the depth of the current iteration
    int ProfundidadSel = 0;         // the largest Ply that it has reached
    std::int64_t Nodos = 0;         // nodes visited
    std::int64_t NodosControl = 0;  // Nodos when the clock was last read
    int LimiteNodos = 0;            // no further iteration once Nodos is above this; 0 for no limit
    int TiempoInicio = 0;           // ClockMs at the start of the search
    std::atomic<int> Parada = 0;    // the stop flag; any thread may raise it
    int ProfundidadMax = 0;         // the depth limit; 0 for none
    int TiempoRestante = 0;         // the mover's clock at the last `go`
    int TiempoLimite = 500000;      // the time limit in milliseconds; 0 for none
    int Ply = 0;                    // the height of PilaClaves: the distance from the root
    std::uint64_t PilaClaves[TAMANO_PILA] = {};  // a key for each position of the current line
    CDiagrama Tablero;                           // the board
    int Hilo = 0;                                // whose stack of frames the search uses
    CJugada JugadasRaiz[MAX_JUGADAS];            // the root's legal moves, in search order
    std::int64_t NodosRaiz[MAX_JUGADAS];         // what each cost in the last iteration
    int NumJugadasRaiz = 0;                      // 0 has the list made anew
    int ProfundidadInfo = 6;                     // ImprimeInfo is silent below this depth
    char MejorJugada[12] = "";                   // the best move, "resign", or empty
    int UltimoValor = 0;                         // the last search's value for the side to move
    std::uint64_t ClavesPartida[MAX_CLAVES_PARTIDA] = {};  // a key for each position of the game
    int NumJugadasPartida = 0;  // move texts given since the position was set

    // When set, the search asks it every so often whether to give up, and then raises Parada.
    bool (*DebeAbandonar)() = nullptr;
    static constexpr int NODOS_ENTRE_CONSULTAS = 1024;

    // Begins at the start position.
    CPartida();

    // ---- The game (Partida.cpp)

    // A new game.
    void NuevaPartida();
    // Sets the position of a FEN or EPD text.
    void SetPosicion(std::string_view texto);
    // Plays a move in coordinates, or castling as O-O. 0 if it was played, else -1.
    int JuegaJugada(std::string_view texto);
    // Plays a list of such moves, passing over those that cannot be played.
    void JuegaLista(std::string_view texto);
    // The side to move.
    int DameTurno() const { return Tablero.Turno; }
    // Asks the search to stop.
    void Para() { Parada = 1; }
    // Resets what the search has learnt, which is nothing that needs resetting.
    void Reinicia() {}

    // ---- The search (Busqueda.cpp). Values are for the side to move.

    // Thinks: searches deeper and deeper until a limit is reached.
    int Piensa();
    // Searches the root (raíz), with an open window or with a given one (ventana).
    int Raiz(int profundidad) { return RaizVentana(profundidad, -INFINITO, INFINITO); }
    int RaizVentana(int profundidad, int alfa, int beta);
    int AlfaBeta(int profundidad, int alfa, int beta);
    // Quiescence: plays out the captures that lose nothing.
    int Quies(int alfa, int beta);
    // One ply of all moves, then quiescence.
    int Quies2(int alfa, int beta);

    // Count a node, and now and then look at the time; the second looks at the node limit too.
    void CompruebaTiempo();
    void CompruebaTiempoNodos();
    // The value of mating (a positive `signo`) or being mated at the current ply.
    int ValorMate(int signo) const { return signo > 0 ? MATE - Ply : Ply - MATE; }

    // ---- The stack of keys. The search pushes a constant, and uses it only to count plies.

    void LimpiaPila();                    // empties it
    void MeteClave(std::uint64_t clave);  // pushes, unless the search has been stopped
    void SacaClave() { Ply -= Ply > 0; }  // pops
    // Whether the key occurred in the game.
    int CuentaRepeticiones(std::uint64_t clave) const;
    // How often it occurs in the current line or, failing that, whether it occurred in the game.
    int EsRepeticion(std::uint64_t clave) const;

    // Prints an `info` line for the current iteration.
    void ImprimeInfo(int valor, const char* variante) const;

private:
    bool Parado() const { return Parada.load(std::memory_order_relaxed); }
    bool TiempoAgotado() const;
    bool NodosAgotados() const { return LimiteNodos != 0 && LimiteNodos < Nodos; }
    // Counts a node, and says whether Vigila may have anything to do.
    bool CuentaNodo();
    // Raises Parada if a limit has been reached.
    void Vigila(bool conLimiteNodos);
    // Whether the limits allow the iteration of depth Profundidad.
    bool PuedeProfundizar() const;

    // The list of root moves: making it, searching it, and ordering it for the next iteration.
    void ListaRaiz();
    int BuscaRaiz(int profundidad, int alfa, int beta, int& mejor);
    void OrdenaRaiz();
    void IntercambiaRaiz(int una, int otra);  // swaps two moves, each with its node count

    // Whether the position is so good that it still reaches beta after passing the move.
    bool CortaPasando(int profundidad, int beta);
    // The moves of a node of AlfaBeta, and of Quies.
    int BuscaJugadas(PLY& marco, int profundidad, int alfa, int beta, bool enJaque);
    int BuscaCapturas(int alfa, int beta);
    // Quies, for a caller that has already looked for check.
    int Quiescencia(int alfa, int beta, bool enJaque);
    // Whether quiescence must answer with the static value at once.
    bool QuiesSinSitio() const;
};

// The game that the engine is playing.
extern CPartida PartidaGlobal;

// Node counts by game phase and depth, and their averages printed as source text.
struct CMedia {
    int Suma, Casos;
};
extern CMedia NodeDepthFase[33][16];
void ImprimeNodeDepthFase();
