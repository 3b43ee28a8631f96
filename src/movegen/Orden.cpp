// Weights, killers, and handing the moves out best first.
#include <algorithm>
#include <cassert>
#include <span>
#include <utility>

#include "movegen/Sort.h"

namespace {

// Gains are reckoned in piece codes, which rise with the pieces' worth.
// CDiagrama::HayCapturaSinPerdida relies on that.
int PesoDeGanancia(int ganancia) { return (ganancia >= 0 ? PESO_GANA : PESO_PIERDE) + ganancia; }

// Either minor piece taking the other then has gain 0 and weight 320, among the even trades.
// PesoCaptura, for quiescence, keeps their codes apart.
int AlfilComoCaballo(int pieza) { return pieza == ALFIL ? CABALLO : pieza; }

// A move's weight in the main search, killers aside.
int PesoPropio(CJugada jugada) {
    const CJugada::Desglose j = jugada.desglose;
    // Captures and promotions skip this branch. A quiet check gets 16 and so comes after the other
    // quiet moves at 64.
    if (!jugada.CambiaMaterial()) [[likely]]
        return j.jaque ? PESO_JAQUE : PESO_TRANQUILA;
    return PesoDeGanancia(AlfilComoCaballo(j.captura) + j.corona - AlfilComoCaballo(j.pieza));
}

}  // namespace

int PesoCaptura(CJugada* jugada) {
    const CJugada::Desglose j = jugada->desglose;
    const int peso = PesoDeGanancia(j.captura + j.corona - j.pieza);
    *jugada = jugada->ConPeso(peso);
    return peso;
}

void CSort::PesoJugada(CJugada* jugada) const { CalculaPeso(jugada, 1); }

void CSort::CalculaPeso(CJugada* lista, int tope) const {
    assert(tope < MAX_JUGADAS);
    const CJugada killer = Killers[0], otroKiller = Killers[1];
    for (CJugada& jugada : std::span(lista, tope)) {
        // Killers are stored without a weight, so the move must lose its own before the
        // comparison.
        const CJugada propia = jugada.SinPeso();
        if (propia == killer || propia == otroKiller) [[unlikely]] {
            // A losing capture still goes ahead of a killer: piece codes are below 8, so its
            // weight is at least 256 - 7 = 249, against 240.
            jugada = propia.ConPeso(PESO_KILLER);
        } else {
            jugada = propia.ConPeso(PesoPropio(propia));
        }
    }
}

void CSort::CalculaPesoQ(CJugada* lista, int tope) const {
    assert(tope < MAX_JUGADAS);
    for (int i = 0; i < tope; ++i) PesoCaptura(lista + i);
}

void CSort::GuardaKiller(CJugada jugada) {
    jugada = jugada.SinPeso();
    // A move already held changes nothing, not even IndiceKiller; otherwise both places could fill
    // up with the same move.
    if (jugada == Killers[0] || jugada == Killers[1]) return;
    // The index flips before the write, so it names the newest killer. If it was 0, Killers[1] is
    // overwritten and Killers[0] survives.
    IndiceKiller ^= 1;
    Killers[IndiceKiller] = jugada;
}

void CSort::QuitaJugadaHash() {
    if (!JugadaHash) return;
    CJugada* const fin = Lista + NumJugadas;
    CJugada* const hallada = std::find_if(Lista + Actual, fin, [this](CJugada jugada) {
        return jugada.desglose.f == JugadaHash.desglose.f &&
               jugada.desglose.t == JugadaHash.desglose.t;
    });
    if (hallada == fin) return;
    // Shifting the tail down keeps the generation order, on which ties depend. The place freed at
    // the end becomes the new terminator.
    std::copy(hallada + 1, fin, hallada);
    Lista[--NumJugadas] = {};
}

void CSort::CierraLista() {
    // Lista has one place more than MAX_JUGADAS, so the terminator fits even behind a full list.
    Lista[NumJugadas] = {};
    QuitaJugadaHash();
}

void CSort::SeleccionaMejor() {
    // Nothing left outweighs the move handed out last, so its equal needs no search.
    if (Actual > 0 && Lista[Actual].desglose.peso == Lista[Actual - 1].desglose.peso) return;

    // The weight fills the top of the word: a word above the bar is a heavier move.
    CJugada* mejor = Lista + Actual;
    // All bits below the weight are set in the bar, so a move of equal weight cannot exceed it and
    // the earlier one stays chosen.
    std::uint32_t liston = mejor->Palabra() | CJugada::MASCARA_SIN_PESO;
    for (CJugada* jugada = mejor + 1; jugada < Lista + NumJugadas; ++jugada) {
        if (jugada->Palabra() <= liston) continue;
        mejor = jugada;
        liston = jugada->Palabra() | CJugada::MASCARA_SIN_PESO;
    }
    std::swap(Lista[Actual], *mejor);
}

CJugada CSort::SacaMejor() {
    if (Actual >= NumJugadas) return {};
    SeleccionaMejor();
    return Lista[Actual++];
}

CJugada CSort::SiguienteJugada() {
    switch (Fase) {
        case SIN_GENERAR:
        case GENERANDO_CAPTURAS:
            Fase = GENERANDO_CAPTURAS;
            NumJugadas = GeneraCapturas();
            CierraLista();
            CalculaPeso(Lista + Actual, NumJugadas - Actual);
            Fase = CAPTURAS_BUENAS;
            [[fallthrough]];
        case CAPTURAS_BUENAS:
            SeleccionaMejor();
            // Gains of zero or more weigh 320 and up, losses at most 255. When no capture is left,
            // Lista[Actual] is the terminator with weight 0, so the same test moves on to the
            // quiet moves.
            if (Lista[Actual].desglose.peso > PESO_PIERDE) return Lista[Actual++];
            GeneraTranquilas();
            CierraLista();
            // The losing captures left over are weighed again together with the quiet moves, and
            // RESTO hands out both from one list.
            CalculaPeso(Lista + Actual, NumJugadas - Actual);
            Fase = RESTO;
            [[fallthrough]];
        case RESTO: return SacaMejor();
        default: return {};
    }
}

void CSort::PreparaQuiescencia() {
    Fase = GENERANDO_QUIESCENCIA;
    NumJugadas = GeneraCapturas();
    CierraLista();
    // Losing captures are listed too. They come out last, and BuscaCapturas stops at the first
    // weight below PESO_GANA.
    CalculaPesoQ(Lista, NumJugadas);
    Fase = CAPTURAS_BUENAS;
}

CJugada CSort::SiguienteJugadaQ() { return SacaMejor(); }
