#pragma once

#include <cstdio>
#include <string_view>

#include "board/Bitboard.h"
#include "board/Jugada.h"

inline constexpr char StartPosFen[] = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// Room for the longest text that EscribeFen writes.
constexpr int TAMANO_FEN = 83;

// Where ImprimeLog puts its pictures.
inline constexpr char FICHERO_DIAGRAMAS[] = "c:/test/log.txt";

// What one kind of piece is worth, by colour and square.
using ValoresPieza = int[2][64];
inline constexpr ValoresPieza SIN_VALORES[REY + 1] = {};

// Where the men stand: what the board and the move sorter's snapshot of it have in common.
struct CColocacion {
    Bitboard Ocupacion[2];  // the occupied squares, by colour
    Bitboard Piezas[8][2];  // by piece and colour

    // The piece on each square. A plain byte could alias anything, which would slow every move.
    enum class Codigo : std::uint8_t {} Contenido[64];

    Bitboard Ocupadas() const { return Ocupacion[BLANCAS] | Ocupacion[NEGRAS]; }

    // The piece on a square, or NINGUNA.
    int PiezaEn(int casilla) const { return static_cast<int>(Contenido[casilla]); }

    // The colour of the man on a square, or SIN_COLOR.
    int ColorEn(int casilla) const {
        if (Holds(Ocupacion[BLANCAS], casilla)) return BLANCAS;
        return Holds(Ocupacion[NEGRAS], casilla) ? NEGRAS : SIN_COLOR;
    }

    // The men of `color` that attack the square when `ocupadas` are in the way.
    Bitboard Atacantes(int color, int casilla, Bitboard ocupadas) const {
        Bitboard atacantes = (Piezas[PEON][color] & PawnAttackers(color, casilla)) |
                             (Piezas[CABALLO][color] & AttackTable[CABALLO][casilla]) |
                             (Piezas[REY][color] & AttackTable[REY][casilla]);
        // The empty-board lines rule most sliders out before the occupancy has to be looked at.
        const Bitboard torres =
            (Piezas[TORRE][color] | Piezas[DAMA][color]) & AttackTable[TORRE][casilla];
        if (torres) atacantes |= torres & PieceAttacks<TORRE>(ocupadas, casilla);
        const Bitboard alfiles =
            (Piezas[ALFIL][color] | Piezas[DAMA][color]) & AttackTable[ALFIL][casilla];
        if (alfiles) atacantes |= alfiles & PieceAttacks<ALFIL>(ocupadas, casilla);
        return atacantes;
    }
};

// The board: one position, its running score and its list of moves.
class CDiagrama : public CColocacion {
public:
    int Turno = BLANCAS;  // the side to move
    int Rey[2] = {};      // the kings' squares
    int Enroques = 0;     // the castling rights that have been lost
    int en_pasant = 0;    // the square that a pawn has just passed over, or 0
    int Puntos = 0;       // the sum of Pst over all the men: positive is good for White
    // What a man is worth, by piece, colour and square: all 0 until CEvaluador chooses a table.
    const ValoresPieza* Pst = SIN_VALORES;
    CJugada JugadaHash{};          // a move for the sorter to leave out
    CJugada Jugadas[MAX_JUGADAS];  // pseudo-legal, in search order
    int NumJugadas = 0;
    char LetrasPieza[8] = " PCATDR";  // the Spanish initials shown in the picture

    // An empty board.
    CDiagrama();

    // Takes over another board's position and score, but not its move list.
    void CopiaPosicion(const CDiagrama& otro);

    // ---- Making moves

    // Makes a move of this position. Returns 0, and changes nothing, for the capture of a king.
    int Mueve(const CJugada& J);
    // Unmakes the last move. Enroques and en_pasant are the caller's to put back.
    void DesMueve(const CJugada& J);
    int Mueve(std::uint32_t palabra) { return Mueve(CJugada::DePalabra(palabra)); }
    void DesMueve(std::uint32_t palabra) { DesMueve(CJugada::DePalabra(palabra)); }
    // Passes the move to the other side.
    void CambiaTurno() { Turno = Rival(Turno); }

    // ---- Questions

    // The piece on a square.
    int board(int casilla) const { return PiezaEn(casilla); }
    // Whether the opponent of `color` attacks the square. `color` is the side under attack.
    int EsAtacada(int casilla, int color) const {
        return Atacantes(Rival(color), casilla, Ocupadas()) != 0;
    }
    // Whether the side to move is in check.
    int EnJaque() const { return EsAtacada(Rey[Turno], Turno); }
    // Whether a move of this position leaves its own king safe.
    int EsLegal(const CJugada& J) const;
    // Spares quiescence a sorter where it would find no legal move weighing PESO_GANA. It may say
    // yes in vain, but must never wrongly say no. `enJaque` is EnJaque().
    bool HayCapturaSinPerdida(bool enJaque) const;
    // Whether the move starts from a man of the side to move, and takes what it says it takes.
    int CompruebaOrigen(const CJugada& J) const;
    // Whether the move brings a pawn to its seventh rank.
    int PeonASeptima(const CJugada& J) const;
    // Why the position cannot be played from, in words for the user; null if it can.
    const char* PorQueNoEsJugable() const;

    // ---- The score

    // The score for the side to move.
    int Evalua() const { return Turno == BLANCAS ? Puntos : -Puntos; }
    // Adds Puntos up from scratch.
    void RecalculaPST();
    // What the men of one kind and colour on `casillas` are worth together.
    int Fire(Bitboard casillas, int color, int pieza) const;

    // ---- FEN (Fen.cpp)

    // Reads the four fields of a FEN or EPD text, which may be any bytes at all: ask
    // PorQueNoEsJugable afterwards. With `espejo`, the colours change places. Empties the move
    // list.
    void LeeFen(std::string_view texto, int espejo = 0);
    // Writes the four fields, a space after each, into TAMANO_FEN bytes. The engine takes two
    // positions to be the same when these texts are.
    void EscribeFen(char* texto) const;

    // ---- The move list and move texts (movegen/ListaJugadas.cpp, San.cpp)

    // Fills Jugadas. The three operations below it need the list to be current.
    void CalculaJugadasPosibles();
    // Plays a move such as e2e4, even one that leaves its king attacked. 0 if played, else -1.
    int MueveCoordenadas(std::string_view texto);
    // The place in Jugadas, from 1, of the legal move that a SAN text names; 0 if there is none.
    int BuscaJugadaSAN(std::string_view texto) const;
    // The same, and plays the move.
    int MueveSAN(std::string_view texto);

    // ---- The picture (Dibujo.cpp)

    void Imprime(std::FILE* fichero) const;
    void ImprimeConsola() const { Imprime(stdout); }
    // Appends it to FICHERO_DIAGRAMAS, and says whether that could be done.
    bool ImprimeLog() const;

private:
    void Pon(int pieza, int color, int casilla);                // puts a man on the board
    void Quita(int pieza, int color, int casilla);              // takes one off
    void Traslada(int pieza, int color, int desde, int hasta);  // moves one to an empty square

    // Making and unmaking, compiled for each colour.
    template <int COLOR>
    void MueveComo(CJugada::Desglose jugada);
    template <int COLOR>
    void DesMueveComo(CJugada::Desglose jugada);

    // What keeps the sorter from listing this position's moves, or null.
    const char* PorQueNoTieneLista() const;
    // Plays a move of the list and lists the replies.
    bool JuegaDeLista(CJugada J);

    // The fields of a FEN. Each takes its own off the front of the text, and says if it was whole.
    bool LeePiezas(std::string_view& texto, bool espejo);
    bool LeeTurno(std::string_view& texto, bool espejo);
    bool LeeEnroques(std::string_view& texto, bool espejo);
    bool LeeAlPaso(std::string_view texto, bool espejo);

    bool FenCompleto = false;  // the text last read had all its fields and all its squares
};

inline void CDiagrama::Pon(int pieza, int color, int casilla) {
    Piezas[pieza][color] |= SquareMask[casilla];
    Ocupacion[color] |= SquareMask[casilla];
    Contenido[casilla] = static_cast<Codigo>(pieza);
    Puntos += Pst[pieza][color][casilla];
}
