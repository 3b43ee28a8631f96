/*
 * Reserves the static storage from which PLY takes each thread's sorter frames.
 */
#include "movegen/Ply.h"

#include <type_traits>

static_assert(std::is_trivially_default_constructible_v<CSort>,
              "start-up must not touch the frames, or they would all take up memory");

CSort Frames[NUM_PILAS][MARCOS_POR_PILA];
CAltura _BaseIndex[NUM_PILAS];
