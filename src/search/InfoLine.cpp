/*
 * Formats one search report as a UCI line, with the score labelled mate or cp depending on MateIn.
 */
#include "search/InfoLine.h"

#include <cinttypes>

#include "common/Print.h"

void InfoLine::Print() const {
    ::Print("info depth %d seldepth %d pv %s score %s %d nodes %" PRId64 " nps %" PRId64
            " hashfull 0 time %" PRId64 "\n",
            Depth, SelDepth, Pv.c_str(), MateIn ? "mate" : "cp", MateIn.value_or(Centipawns), Nodes,
            Nps, TimeMs);
}
