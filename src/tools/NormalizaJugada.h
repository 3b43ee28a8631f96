#pragma once

#include <string>
#include <string_view>

// A move from an EPD or PGN file, respelt so that BuscaJugadaSAN finds it: without hyphens, and a
// promotion with its piece where that is looked for (e8=N, exd8=N, e7e8N, e7xd8N).
std::string NormalizaJugada(std::string_view palabra);
