#include "bstar/SearchThread.h"

#include <system_error>
#include <thread>

#include "bstar/BStar.h"
#include "search/Partida.h"

namespace {

std::jthread SearchThread;

}  // namespace

int StartSearchThread(const char* fen) {
    CancelSearchThread();
    // Cleared here and not on the new thread, which might be too late for a `stop` close behind.
    PartidaGlobal.Parada = 0;
    try {
        SearchThread = std::jthread(SearchThreadMain, fen);
    } catch (const std::system_error& error) {
        return error.code().value();
    }
    return 0;
}

void SearchThreadMain(const char* fen) { BStar().GoUnlessStopped(fen); }

void CancelSearchThread() {
    if (!SearchThread.joinable()) return;
    PartidaGlobal.Para();
    SearchThread.join();
}

void StartIdleThread(void* argument) {
    CancelSearchThread();
    SearchThread = std::jthread(IdleThreadMain, argument);
}

void IdleThreadMain(void* /*argument*/) {}
