// PGN files. Every position of a replayed game must be playable.
#include "Fuzz.h"
#include "search/Partida.h"
#include "tools/Pgn2Epd.h"

void Fuzz(const std::string& input) {
    struct CheckedConverter : CPgn2Epd {
        void Posicion() override {
            assert(!PartidaGlobal.Tablero.PorQueNoEsJugable());
            CPgn2Epd::Posicion();
        }
    };
    CheckedConverter().Lee(AsFile(input));
}
