// How fast the engine is: `make bench`. Compare figures only within one run on one machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bstar/BStar.h"
#include "bstar/ThreadPool.h"
#include "common/Clock.h"
#include "common/Print.h"
#include "tools/Herramientas.h"

namespace {

constexpr char KIWIPETE[] = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - ";
constexpr char ATTACK[] = "r3kb1r/1pp3p1/p3bp1p/5q2/3QN3/1P6/PBP3P1/3RR1K1 w kq - ";
// Positions in which the search finds something to expand for all of its time.
constexpr const char* MIDDLE_GAMES[] = {
    "r1b1k2r/ppppnppp/2n2q2/2b5/3NP3/2P1B3/PP3PPP/RN1QKB1R b KQkq - ",
    "r1bq1rk1/3nbppp/2pp1n2/1p2p3/3PP3/1BN2N1P/PP3PP1/R1BQR1K1 b - - ",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1BN2/PP3PPP/R2Q1RK1 w - - ",
};

// Keeps the engine's own lines out of the table.
class Silence {
public:
    Silence() {
        std::fflush(stdout);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    ~Silence() {
        dup2(Console, STDOUT_FILENO);
        close(Console);
    }

private:
    const int Console = dup(STDOUT_FILENO);
};

// Without the killers and the tree of earlier runs, every run does the same work.
void StartAfresh() {
    LogEnabled = 0;
    ResetNodePool();
    for (CSort& frame : Frames[0]) {
        frame.Killers[0] = frame.Killers[1] = {};
        frame.IndiceKiller = 0;
    }
}

int Expansions(const char* fen, int moveTime) {
    const Silence silence;
    StartAfresh();
    PartidaGlobal.TiempoLimite = moveTime;
    BStar search;
    search.Go(fen);
    return search.Expansions;
}

void Report(benchmark::State& state, const char* name, std::int64_t perIteration) {
    const auto count = static_cast<double>(perIteration);
    state.counters[name] = count;
    state.counters["rate"] = {count, benchmark::Counter::kIsIterationInvariantRate};
}

void Perft(benchmark::State& state, const char* fen, int depth) {
    PartidaGlobal.SetPosicion(fen);
    for (auto _ : state) {
        PartidaGlobal.Nodos = 0;
        CHerramientas::PerftRec(depth);
    }
    Report(state, "paths", PartidaGlobal.Nodos);
}
BENCHMARK_CAPTURE(Perft, start, StartPosFen, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Perft, kiwipete, KIWIPETE, 4)->Unit(benchmark::kMillisecond);

void Piensa(benchmark::State& state, const char* fen, int depth) {
    PartidaGlobal.SetPosicion(fen);
    PartidaGlobal.TiempoLimite = 0;
    PartidaGlobal.ProfundidadMax = depth;
    for (auto _ : state) {
        StartAfresh();
        PartidaGlobal.Piensa();
    }
    Report(state, "nodes", PartidaGlobal.Nodos);
}
BENCHMARK_CAPTURE(Piensa, start, StartPosFen, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Piensa, kiwipete, KIWIPETE, 6)->Unit(benchmark::kMillisecond);

// `go depth 4`: the cheapest probes, and so the most work on the tree.
void FullSizeSearch(benchmark::State& state) {
    SetFixedProbeDepth(4);
    int expansions = 0;
    for (auto _ : state) expansions = Expansions(ATTACK, 600000);
    FixedDepth = false;
    Report(state, "expansions", expansions);
}
BENCHMARK(FullSizeSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

// Expansions a second at `go movetime 3000`: the median of the middle games.
void Threads(benchmark::State& state) {
    WorkerPool.SetThreads(static_cast<int>(state.range(0)));
    std::vector<double> rates;
    for (auto _ : state) {
        for (const char* fen : MIDDLE_GAMES) {
            const std::int64_t start = RealTimeMs();
            const int expansions = Expansions(fen, 3000);
            rates.push_back(1000.0 * expansions / static_cast<double>(RealTimeMs() - start));
        }
    }
    std::ranges::sort(rates);
    state.counters["expansions/s"] = rates[rates.size() / 2];
}
BENCHMARK(Threads)->Arg(1)->Arg(2)->Arg(4)->Arg(7)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
