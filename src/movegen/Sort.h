#pragma once

#include "board/Diagrama.h"

// Move weights, heaviest first. A capture or promotion adds its gain to one of the first two.
constexpr int PESO_GANA = 320;      // wins material or trades evenly
constexpr int PESO_PIERDE = 256;    // takes a cheaper man: the gain is negative
constexpr int PESO_KILLER = 240;    // a quiet move that refuted another line at this ply
constexpr int PESO_TRANQUILA = 64;  // any other quiet move
constexpr int PESO_JAQUE = 16;      // a quiet check

// The move sorter: a snapshot of one position, with its attack maps, that hands out the
// pseudo-legal moves one at a time, best first. The board may change meanwhile; the sorter keeps
// answering for the position it was set up with.
class CSort : public CColocacion {
public:
    // The stages of the hand-out.
    enum Etapa : int {
        SIN_GENERAR,           // nothing listed yet
        GENERANDO_CAPTURAS,    // listing captures and promotions
        CAPTURAS_BUENAS,       // handing out those that lose nothing
        RESTO,                 // handing out everything else
        GENERANDO_QUIESCENCIA  // listing for the quiescence search
    };
    // The row of Mapas whose first entry unites all the others.
    static constexpr int TODAS = 0;

    CDiagrama* Diagrama;  // the board that the snapshot came from
    Etapa Fase;
    int NumJugadas;      // in Lista
    int Actual;          // the next place of Lista to hand out
    CJugada JugadaHash;  // is left out of Lista
    CJugada Killers[2];  // outlive the position: the next one at this ply inherits them
    int IndiceKiller;    // the one written last
    int ColorJuegan;     // the side to move
    int Enroques, EnPasant;
    int SoloCapturas;  // only captures and promotions are listed
    int PosReyes[2];   // the kings' squares

    // What follows, down to AtaquesPeon, serves the questions about attacks. Listing moves does
    // without it, so it is filled only by CalculaMapas.
    bool HayMapas;
    // How many queens, rooks, knights and bishops each colour has.
    int NumDamas[2], NumTorres[2], NumCaballos[2], NumAlfiles[2];
    // By colour, piece and number: what each man but the pawns attacks, and where it stands.
    Bitboard Mapas[2][8][MAX_PIEZAS];
    int Casillas[2][8][MAX_PIEZAS];
    Bitboard AtaquesPeon[2];  // what the pawns attack

    int ReyEnemigo;  // the square of the king that is not to move
    Bitboard MascaraReyEnemigo;
    Bitboard LineasTorreRey, LineasAlfilRey;  // from where a rook, or a bishop, checks it

    Bitboard Amenazadas;             // the answer of PiezasAmenazadas
    CJugada Lista[MAX_JUGADAS + 1];  // ends with "no move"

    // Leaves everything unset, so that the ply frames cost no memory until they are used.
    CSort() = default;
    // A sorter for a single list of all the moves, without killers.
    explicit CSort(CDiagrama& tablero) : Killers{}, IndiceKiller(0) { Inicializa(&tablero, 0); }

    // ---- Snapshot and attack maps (Sort.cpp)

    // Takes the snapshot. With `soloCapturas` it also lists the moves of the quiescence search.
    void Inicializa(CDiagrama* tablero, int soloCapturas);
    // Fills the maps, unless that has been done. Whatever reads them calls it first.
    void CalculaMapas();
    // Finds the enemy king and the lines that lead to it.
    void CalculaLineasRey();
    // Whether the opponent of `color` attacks the square.
    int EsAtacadaMaps(int casilla, int color);
    // Whether the side to move is in check.
    int EstoyEnJaque();

    // ---- Generation (Generador.cpp). Its order breaks the ties between equal weights.

    // Lists captures and promotions from Actual on, and returns where they end.
    int GeneraCapturas();
    // Appends all other moves, and returns how many.
    int GeneraTranquilas();

    // ---- Ordering (Orden.cpp)

    // The best move not yet handed out, or "no move". Quiet moves are generated only when needed.
    CJugada SiguienteJugada();
    // The same for a sorter set up with `soloCapturas`.
    CJugada SiguienteJugadaQ();
    // Weigh `tope` moves for the main search, or for quiescence.
    void CalculaPeso(CJugada* lista, int tope) const;
    void CalculaPesoQ(CJugada* lista, int tope) const;
    // Weighs one move for the main search.
    void PesoJugada(CJugada* jugada) const;
    // Swaps the first of the heaviest remaining moves into Lista[Actual].
    void SeleccionaMejor();
    // Removes JugadaHash from the remaining moves.
    void QuitaJugadaHash();
    // Remembers a move in place of the older killer.
    void GuardaKiller(CJugada jugada);
    CJugada Killer(int i) const { return Killers[i]; }

    // ---- Playing the moves on the board

    // Makes the move if it is legal, and says whether it did.
    bool MueveSiLegal(CJugada jugada);
    // Unmakes it. The board cannot know its earlier rights, so they come from the snapshot.
    void DesMueve(CJugada jugada);

    // The next move that is legal, or "no move". The board must hold the sorter's position.
    CJugada SiguienteLegal();

    // ---- Questions about the position (Consultas.cpp)

    // Whether the word fits the men on the board and the way its piece moves, blockers aside.
    int EsJugadaValida(CJugada jugada) const;
    // Whether the move gives a direct check.
    int DaJaque(CJugada jugada) const;
    // How many men of `color` bear on the square, counting sliders lined up behind others.
    int CuentaAtacantes(int casilla, int color);
    // The value of the cheapest enemy attacker but the king; SIN_ATACANTE if there is none.
    int MenorAtacante(int casilla);
    static constexpr int SIN_ATACANTE = 30000;
    // Own men bearing on the square, less the enemy's.
    int BalanceAtaque(int casilla);
    // Whether a capture or promotion looks sound.
    int CapturaBuena(CJugada jugada);
    // Finds the own men that are under threat.
    void PiezasAmenazadas();

private:
    // How many knights, bishops, rooks or queens `color` has.
    int Cuantas(int color, int pieza) const {
        switch (pieza) {
            case CABALLO: return NumCaballos[color];
            case ALFIL: return NumAlfiles[color];
            case TORRE: return NumTorres[color];
            default: return NumDamas[color];
        }
    }

    // The squares from which an own piece of this kind checks the enemy king.
    Bitboard CasillasDeJaque(int pieza) const {
        switch (pieza) {
            case PEON: return PawnAttackers(ColorJuegan, ReyEnemigo);
            case CABALLO: return AttackTable[CABALLO][ReyEnemigo];
            case ALFIL: return LineasAlfilRey;
            case TORRE: return LineasTorreRey;
            case DAMA: return LineasAlfilRey | LineasTorreRey;
            default: return 0;
        }
    }

    // Maps the men of one kind and returns their number.
    template <int PIEZA>
    int MapeaPiezas(int color);
    void MapeaColor(int color);

    // The enemy's squares, or the empty ones.
    template <bool CAPTURAS>
    Bitboard Destinos() const;
    // Each of these writes moves at `fin`, the end of the list, and returns the new end.
    template <int PIEZA, bool CAPTURAS>
    CJugada* Anota(CJugada* fin, int desde, Bitboard destinos) const;
    template <int PIEZA, bool CAPTURAS>
    CJugada* AnotaPiezas(CJugada* fin) const;
    template <bool CAPTURAS>
    CJugada* AnotaRey(CJugada* fin) const;
    CJugada* AnotaCoronaciones(CJugada* fin, int desde, int hasta) const;
    template <int COLOR>
    CJugada* AnotaCapturasDePeon(CJugada* fin) const;
    template <int COLOR>
    CJugada* AnotaAvances(CJugada* fin) const;
    CJugada* AnotaEnroques(CJugada* fin) const;

    // Terminates the list and takes JugadaHash out of it.
    void CierraLista();
    void PreparaQuiescencia();
    // Hands out the best of what is listed.
    CJugada SacaMejor();

    // How many men of this kind stand behind `delante` on a line to `casilla`.
    int CuentaApoyos(int color, int pieza, int delante, int casilla) const;
    // What the men of one kind attack together.
    Bitboard AtaquesDe(int color, int pieza) const;
};

// Weighs a move as a capture in quiescence, and returns the weight.
int PesoCaptura(CJugada* jugada);

// Orders moves by weight, heaviest first.
inline bool ComparaJugadas(const CJugada& a, const CJugada& b) { return a.Palabra() > b.Palabra(); }
