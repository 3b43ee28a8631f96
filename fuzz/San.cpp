// Move texts. Every move that is accepted as SAN must lead to a playable position.
#include "Fuzz.h"
#include "common/Text.h"

void Fuzz(const std::string& input) {
    CDiagrama board;
    board.LeeFen("r3k2r/1P4pp/2n5/b2pP3/Q6Q/2N4P/1p5B/R3K1NR w KQkq d6");
    board.CalculaJugadasPosibles();
    std::string_view rest = input;
    for (std::string_view text; !(text = TakeWord(rest, " ")).empty();) {
        CDiagrama(board).MueveCoordenadas(text);
        board.MueveSAN(text);
        assert(!board.PorQueNoEsJugable());
    }
}
