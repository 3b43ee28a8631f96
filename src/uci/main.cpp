/*
 * Runs the command loop to its end, then stops WorkerPool.
 */
#include <memory>

#include "bstar/ThreadPool.h"
#include "uci/Uci.h"

int main() {
    std::make_unique<CUci>()->Loop();
    WorkerPool.StopAll();
    return 0;
}
