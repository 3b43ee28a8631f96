// Reading files of positions in EPD.
#pragma once

#include <string>
#include <string_view>

#include "common/File.h"

// Reads on to the next line that holds a position, and keeps its line feed. A line that begins with
// ';' is a comment. False at the end of the file, or at a blank line, which ends a suite.
bool LeeLineaEpd(InputFile& fichero, std::string& linea);

// Tells the user that a line is skipped, and why.
void AvisaLineaSaltada(std::string_view linea, const char* motivo);

// Makes `posicion`, a text from `linea`, the game's position. One that is not playable is reported,
// and the game stays as it was.
bool CargaPosicionEpd(std::string_view posicion, std::string_view linea);
