#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "board/Ajedrez.h"

// A move (jugada) in one 32-bit word. CJugada{} is "no move". Castling is the king's move of two
// squares. The word names the pieces involved, so making it never has to look them up.
struct CJugada {
    // The breakdown of the word, lowest bits first.
    struct Desglose {
        std::uint32_t f : 6;        // from
        std::uint32_t t : 6;        // to
        std::uint32_t corona : 3;   // the piece promoted to
        std::uint32_t ep : 1;       // captures en passant
        std::uint32_t captura : 3;  // the piece captured
        std::uint32_t jaque : 1;    // gives a direct check
        std::uint32_t pieza : 3;    // the piece that moves
        std::uint32_t peso : 9;     // weight: heavier moves are searched first
    } desglose;

    // Where the fields begin. Words are put together by shifts, which is faster than field by
    // field.
    static constexpr int BIT_T = 6, BIT_CORONA = 12, BIT_EP = 15, BIT_CAPTURA = 16, BIT_JAQUE = 19,
                         BIT_PIEZA = 20, BIT_PESO = 23;
    static constexpr std::uint32_t MASCARA_SIN_PESO = (1u << BIT_PESO) - 1;

    static CJugada DePalabra(std::uint32_t palabra) { return std::bit_cast<CJugada>(palabra); }
    std::uint32_t Palabra() const { return std::bit_cast<std::uint32_t>(*this); }

    static CJugada Nueva(int pieza, int desde, int hasta, int captura = NINGUNA, bool jaque = false,
                         int corona = NINGUNA, bool alPaso = false) {
        return DePalabra(desde | hasta << BIT_T | corona << BIT_CORONA | alPaso << BIT_EP |
                         captura << BIT_CAPTURA | jaque << BIT_JAQUE | pieza << BIT_PIEZA);
    }

    // The move without its weight, and with another.
    CJugada SinPeso() const { return DePalabra(Palabra() & MASCARA_SIN_PESO); }
    CJugada ConPeso(std::uint32_t peso) const {
        return DePalabra(SinPeso().Palabra() | peso << BIT_PESO);
    }

    // Captures or promotes.
    bool CambiaMaterial() const { return Palabra() & (7 << BIT_CAPTURA | 7 << BIT_CORONA); }

    explicit operator bool() const { return Palabra() != 0; }
    bool operator==(const CJugada& otra) const { return Palabra() == otra.Palabra(); }
};
static_assert(sizeof(CJugada) == 4 && std::endian::native == std::endian::little);

// The promotion letters of coordinate notation, by piece.
inline constexpr char LetrasCoronacion[] = " pnbrqk ";

// What UCI writes where there is no move.
inline constexpr char TEXTO_SIN_JUGADA[] = "0000";

// The move in coordinate notation, such as e2e4 or e7e8q. The text lasts until the calling
// thread's next call.
const char* JugadaATexto(CJugada jugada);

// The castling of `color` that a text such as O-O, 0-0-0 or OO names, or null.
const Enroque* LeeEnroque(std::string_view texto, int color);
