#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "board/Diagrama.h"
#include "movegen/Ply.h"
#include "search/Valores.h"

// A game (partida), and an alpha-beta searcher for its position. The engine does not choose its
// move with this search; B* uses it as the probe that gives a node its value.
class CPartida {
public:
    static constexpr int MAX_PROFUNDIDAD = 65;
    static constexpr int TAMANO_PILA = 70;
    static constexpr int MAX_CLAVES_PARTIDA = 512;

    // The game.
    CDiagrama Tablero;          // the board
    int NumJugadasPartida = 0;  // move texts given since the position was set
    int TiempoRestante = 0;     // the mover's clock at the last `go`

    // The search's settings. A limit of 0 is no limit.
    int LimiteNodos = 0;          // no further iteration once Nodos is above this
    int ProfundidadMax = 0;       // the last depth to search
    int TiempoLimite = 500000;    // in milliseconds
    int ProfundidadInfo = 6;      // ImprimeInfo is silent below this depth
    int Hilo = 0;                 // whose stack of frames to use
    std::atomic<int> Parada = 0;  // the stop flag; any thread may raise it

    // Its progress.
    int Profundidad = 0;     // the depth of the current iteration
    int ProfundidadSel = 0;  // the largest Ply that it has reached
    int Ply = 0;             // the height of PilaClaves: the distance from the root
    std::int64_t Nodos = 0;  // nodes visited
    std::int64_t NodosControl =
        0;                 // from where the nodes to the next look at the clock are counted
    int TiempoInicio = 0;  // ClockMs at its start, unless nodes alone limit it

    // The root's legal moves, the best first, and what each cost in the last iteration.
    CJugada JugadasRaiz[MAX_JUGADAS];
    std::int64_t NodosRaiz[MAX_JUGADAS];
    int NumJugadasRaiz = 0;  // 0 has the list made anew

    // Its results.
    char MejorJugada[12] = "";  // the best move, "resign", or empty
    int UltimoValor = 0;        // the value for the side to move

    // Keys (claves) for the positions of the current line and of the game. Repetitions are B*'s
    // business, so the first holds only a constant and nothing fills the second.
    std::uint64_t PilaClaves[TAMANO_PILA] = {};
    std::uint64_t ClavesPartida[MAX_CLAVES_PARTIDA] = {};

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
    int QuiesSabiendoJaque(int alfa, int beta, bool enJaque);
    // Whether quiescence must answer with the static value at once.
    bool QuiesSinSitio() const;
};

// The game that the engine is playing.
extern CPartida PartidaGlobal;

// A table for tuning: node counts by game phase and depth, whose averages can be printed as source
// text. The searches do not fill it.
struct CMedia {
    int Suma, Casos;
};
extern CMedia NodeDepthFase[33][16];
void ImprimeNodeDepthFase();
