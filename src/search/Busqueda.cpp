// The alpha-beta search: iterative deepening, the root, principal-variation search, quiescence.
#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "board/Evaluador.h"
#include "common/Clock.h"
#include "common/Text.h"
#include "search/Partida.h"

namespace {

constexpr int NODOS_ENTRE_RELOJES = 5000;
constexpr int MAX_PLY_QUIES = 64;
constexpr std::uint64_t CLAVE_UNICA = 1;  // stands for every position

// One step down the current line, for as long as it lives.
class CNivel {
public:
    explicit CNivel(CPartida& partida) : Partida(partida) { Partida.MeteClave(CLAVE_UNICA); }
    ~CNivel() { Partida.SacaClave(); }
    CNivel(const CNivel&) = delete;
    CNivel& operator=(const CNivel&) = delete;

private:
    CPartida& Partida;
};

// Captures, promotions and checks have their own places in the move order.
bool PuedeSerKiller(CJugada jugada) { return !jugada.CambiaMaterial() && !jugada.desglose.jaque; }

}  // namespace

// ---- Counting and limits

void CPartida::LimpiaPila() {
    std::ranges::fill(PilaClaves, 0);
    Ply = 0;
}

void CPartida::MeteClave(std::uint64_t clave) {
    if (Parado()) return;
    assert(Ply < TAMANO_PILA);
    PilaClaves[Ply++] = clave;
    ProfundidadSel = std::max(ProfundidadSel, Ply);
}

bool CPartida::TiempoAgotado() const {
    return TiempoLimite != 0 && ClockMs() - TiempoInicio > TiempoLimite;
}

bool CPartida::CuentaNodo() { return ++Nodos % NODOS_ENTRE_CONSULTAS == 0 || TiempoLimite != 0; }

// Like the move loops below, this stays out of line so that a leaf's short path stays short.
[[gnu::noinline]] void CPartida::Vigila(bool conLimiteNodos) {
    if (Nodos % NODOS_ENTRE_CONSULTAS == 0 && DebeAbandonar && DebeAbandonar()) Para();
    // The node limit is looked at along with the clock. Off the clock, it only keeps the next
    // iteration from starting.
    if (TiempoLimite == 0 || Nodos - NodosControl <= NODOS_ENTRE_RELOJES) return;
    if (TiempoAgotado()) {
        Para();
    } else {
        NodosControl = Nodos;
    }
    if (conLimiteNodos && NodosAgotados()) Para();
}

void CPartida::CompruebaTiempo() {
    if (CuentaNodo()) Vigila(false);
}

void CPartida::CompruebaTiempoNodos() {
    if (CuentaNodo()) Vigila(true);
}

bool CPartida::PuedeProfundizar() const {
    return !NodosAgotados() && !TiempoAgotado() && Profundidad <= MAX_PROFUNDIDAD &&
           (ProfundidadMax == 0 || Profundidad <= ProfundidadMax);
}

// ---- Iterative deepening and the root

int CPartida::Piensa() {
    Nodos = NodosControl = 0;
    UltimoValor = ProfundidadSel = NumJugadasRaiz = 0;
    Parada = 0;
    // Reading this clock costs as much as a small probe, and probes have no use for it.
    if (TiempoLimite != 0 || LimiteNodos == 0) TiempoInicio = ClockMs();
    MejorJugada[0] = '\0';
    EvaluadorGlobal.PreparaTablas(Tablero);

    LimpiaPila();
    Profundidad = 1;
    int valor = Raiz(1);

    int iteracionesConMate = 0;
    for (Profundidad = 2; !Parado() && PuedeProfundizar(); ++Profundidad) {
        ProfundidadSel = 0;
        LimpiaPila();
        valor = Raiz(Profundidad);
        if (Parado()) break;
        if (std::abs(valor) == MATE) {
            CopyText(MejorJugada, "resign");
            break;
        }
        // A mate seen twice is worth no more of the clock. The very longest does not count.
        if (std::abs(valor) > LIMITE_MATE + 1) ++iteracionesConMate;
        if (TiempoLimite != 0 && iteracionesConMate > 1) break;
    }
    return UltimoValor = valor;
}

int CPartida::RaizVentana(int profundidad, int alfa, int beta) {
    if (NumJugadasRaiz == 0) {
        ListaRaiz();
    } else {
        OrdenaRaiz();
    }
    if (NumJugadasRaiz == 0) return Tablero.EnJaque() ? -MATE : 0;

    CompruebaTiempoNodos();
    const CNivel nivel(*this);
    int mejor = 0;
    const int valor = Parado() ? 0 : BuscaRaiz(profundidad, alfa, beta, mejor);
    IntercambiaRaiz(0, mejor);
    CopyText(MejorJugada, JugadaATexto(JugadasRaiz[0]));
    return valor;
}

void CPartida::ListaRaiz() {
    PLY marco(Hilo);
    marco.Inicializa(&Tablero, 0);
    while (const CJugada jugada = marco.SiguienteLegal()) {
        JugadasRaiz[NumJugadasRaiz] = jugada;
        NodosRaiz[NumJugadasRaiz++] = 0;
    }
}

// Even after reaching beta it goes on, since each move's cost decides its place next time.
int CPartida::BuscaRaiz(int profundidad, int alfa, int beta, int& mejor) {
    const int enroques = Tablero.Enroques, alPaso = Tablero.en_pasant;
    bool hayMejor = false;
    for (int i = 0; i < NumJugadasRaiz && !Parado(); ++i) {
        Tablero.Mueve(JugadasRaiz[i]);
        std::int64_t nodosAntes = Nodos;
        int valor = -AlfaBeta(profundidad - 1, hayMejor ? -alfa - 1 : -beta, -alfa);
        if (hayMejor && alfa < valor && valor < beta) {
            nodosAntes = Nodos;
            valor = -AlfaBeta(profundidad - 1, -beta, -alfa);
        }
        NodosRaiz[i] = Nodos - nodosAntes;
        Tablero.DesMueve(JugadasRaiz[i]);
        Tablero.Enroques = enroques;
        Tablero.en_pasant = alPaso;

        if (valor > alfa) {
            alfa = valor;
            mejor = i;
            hayMejor = true;
        }
    }
    return alfa;
}

void CPartida::IntercambiaRaiz(int una, int otra) {
    std::swap(JugadasRaiz[una], JugadasRaiz[otra]);
    std::swap(NodosRaiz[una], NodosRaiz[otra]);
}

// After the best move come those that were hardest to refute. This waits for the next iteration,
// which most probes never begin.
void CPartida::OrdenaRaiz() {
    for (int i = 1; i < NumJugadasRaiz - 1; ++i) {
        const std::int64_t* mayor = std::max_element(NodosRaiz + i, NodosRaiz + NumJugadasRaiz);
        IntercambiaRaiz(i, static_cast<int>(mayor - NodosRaiz));
    }
}

// ---- The main search

int CPartida::AlfaBeta(int profundidad, int alfa, int beta) {
    // No line can do better or worse than a mate right here.
    alfa = std::max(alfa, ValorMate(-1));
    beta = std::min(beta, ValorMate(+1));
    if (Parado()) return alfa;
    if (PLY::Libres(Hilo) == 0) return Tablero.Evalua();

    PLY marco(Hilo);  // taken at a leaf too: it decides where the frames run out
    CompruebaTiempoNodos();
    const bool enJaque = Tablero.EnJaque();
    if (enJaque) ++profundidad;
    if (profundidad <= 0 || Ply > MAX_PROFUNDIDAD) {
        --Nodos;  // quiescence counts the node itself
        return QuiesSabiendoJaque(alfa, beta, enJaque);
    }
    if (!enJaque && CortaPasando(profundidad, beta)) return beta;
    return BuscaJugadas(marco, profundidad, alfa, beta, enJaque);
}

bool CPartida::CortaPasando(int profundidad, int beta) {
    Tablero.CambiaTurno();
    const int valor = -AlfaBeta(std::max(profundidad - 2, 0), -beta, 1 - beta);
    Tablero.CambiaTurno();
    // A mate that needs a pass is no real mate.
    return valor >= beta && valor <= LIMITE_MATE;
}

[[gnu::noinline]] int CPartida::BuscaJugadas(PLY& marco, int profundidad, int alfa, int beta,
                                             bool enJaque) {
    const CNivel nivel(*this);
    marco.Inicializa(&Tablero, 0);

    int valor = alfa;
    bool hayLegal = false, hayMejor = false;
    for (CJugada jugada; (jugada = marco.SiguienteJugada()) && !Parado();) {
        if (marco.MueveSiLegal(jugada)) {
            hayLegal = true;
            // Once a move has raised alpha, the others only have to be shown no better.
            valor = -AlfaBeta(profundidad - 1, hayMejor ? -alfa - 1 : -beta, -alfa);
            if (hayMejor && alfa < valor && valor < beta) {
                valor = -AlfaBeta(profundidad - 1, -beta, -alfa);
            }
            marco.DesMueve(jugada);
        }
        // An illegal move gets here too: the mate bounds can close the window before any move.
        if (valor >= beta) {
            if (PuedeSerKiller(jugada)) marco.Frame->GuardaKiller(jugada);
            return valor;
        }
        if (valor > alfa) {
            alfa = valor;
            hayMejor = true;
        }
    }
    if (hayLegal) return alfa;
    return enJaque ? ValorMate(-1) : 0;
}

// ---- Quiescence

bool CPartida::QuiesSinSitio() const {
    return Parado() || Ply >= MAX_PLY_QUIES || PLY::Libres(Hilo) == 0;
}

int CPartida::Quies(int alfa, int beta) {
    return QuiesSabiendoJaque(alfa, beta, Tablero.EnJaque());
}

inline int CPartida::QuiesSabiendoJaque(int alfa, int beta, bool enJaque) {
    const int estatico = Tablero.Evalua();
    if (QuiesSinSitio()) return estatico;
    alfa = std::max(alfa, ValorMate(-1));
    beta = std::min(beta, ValorMate(+1));
    CompruebaTiempo();
    const CNivel nivel(*this);

    // Most nodes end here, without a sorter.
    if (estatico >= beta && !enJaque) return estatico;
    if (!Tablero.HayCapturaSinPerdida(enJaque)) return estatico;
    return BuscaCapturas(alfa, beta);
}

[[gnu::noinline]] int CPartida::BuscaCapturas(int alfa, int beta) {
    PLY marco(Hilo);
    marco.Inicializa(&Tablero, 1);

    int mejor = Tablero.Evalua();
    while (const CJugada jugada = marco.SiguienteJugadaQ()) {
        if (jugada.desglose.peso < PESO_GANA) break;  // a loss, as are all the rest
        if (!marco.MueveSiLegal(jugada)) continue;
        const int valor = -Quies(-beta, -alfa);
        marco.DesMueve(jugada);
        if (valor > mejor) {
            if (valor >= beta) return valor;
            mejor = valor;
        }
        // Only the first capture is searched with the caller's alpha, even if that is higher.
        alfa = mejor;
    }
    return mejor;
}

int CPartida::Quies2(int /*alfa*/, int beta) {
    if (QuiesSinSitio()) return Tablero.Evalua();
    const int sinJugadas = ValorMate(-1);
    CompruebaTiempo();
    const CNivel nivel(*this);
    PLY marco(Hilo);
    marco.Inicializa(&Tablero, 0);

    int mejor = ValorMate(-1);
    bool hayLegal = false;
    while (const CJugada jugada = marco.SiguienteJugada()) {
        if (!marco.MueveSiLegal(jugada)) continue;
        hayLegal = true;
        const int valor = -Quies(-beta, -mejor);
        marco.DesMueve(jugada);
        mejor = std::max(mejor, valor);
        if (valor >= beta) break;
    }
    return hayLegal ? mejor : sinJugadas;
}
