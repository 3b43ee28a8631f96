/*
 * Feeds EPD suites to the tools line by line, and puts a position into PartidaGlobal only once it
 * has proved playable.
 */
#include "tools/Epd.h"

#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"

bool LeeLineaEpd(InputFile& fichero, std::string& linea) {
    while (fichero.ReadLine(linea)) {
        if (linea.starts_with(BYTE_ORDER_MARK)) linea.erase(0, BYTE_ORDER_MARK.size());
        if (linea[0] != ';') return !linea.empty() && !IsOneOf(linea[0], "\r\n");
        Log("%s", linea.c_str());
    }
    return false;
}

void AvisaLineaSaltada(std::string_view linea, const char* motivo) {
    // Cut at the line break, which LeeLineaEpd keeps, so that the message stays on one line.
    const std::string texto(linea.substr(0, linea.find_first_of("\r\n")));
    Print("info string line skipped, %s: %s\n", motivo, texto.c_str());
}

bool CargaPosicionEpd(std::string_view posicion, std::string_view linea) {
    // The text is tried on a board of its own first, so a rejected one never touches the game.
    CDiagrama tablero;
    tablero.LeeFen(posicion);
    if (const char* motivo = tablero.PorQueNoEsJugable()) {
        AvisaLineaSaltada(linea, motivo);
        return false;
    }
    PartidaGlobal.NuevaPartida();
    PartidaGlobal.SetPosicion(posicion);
    return true;
}
