#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

#include "bstar/TreeNode.h"
#include "search/Partida.h"

// When the probes must give up, in RealTimeMs. Set it only while no job is out.
constexpr std::int64_t NO_DEADLINE = std::numeric_limits<std::int64_t>::max();
extern std::int64_t ProbeDeadline;

// Whether that time has come, or the search has been told to stop.
bool ProbesMustStop();

// A worker slot: it values tree nodes with short alpha-beta searches, the probes.
class alignas(64) JobWorker {
public:
    // The job.
    TreeNode* Node = nullptr;
    bool CalcOpt = false;  // the optimistic value is wanted too
    int ProbeNodes = 0;    // the node limit of each probe

    int WorkerIndex = 0;  // whose stack of frames the probes use
    CDiagrama Board;      // the position of Node
    CPartida Searcher;

    // The slot's part in the pool.
    std::atomic<bool> Running = false;    // a thread serves it
    std::atomic<bool> Idle = false;       // that thread sleeps; slot 0's never has to be woken
    std::atomic<bool> JobPosted = false;  // and is being woken for a job
    int SlotIndex = 0;
    std::atomic<bool> ExitRequest = false;  // it is asked to end

    JobWorker() { Searcher.DebeAbandonar = ProbesMustStop; }

    // Does the job. What a probe had to give up on stays in the node as it was.
    void Evaluate();

    // The values of Board, from White's point of view; none when the probe had to give up.
    std::optional<int> GetRealVal();
    // What the side that has just moved could do if it were to move again.
    std::optional<int> GetOptVal();
    // Stands in for that when the position on the searcher's board is a check, which cannot be
    // passed: a large bonus for the checking side.
    int GetCheckVal();

    // A mate that needs a free move is only a threat, and gets a large ordinary value.
    static int MapMateVal(int value);
    static int RootDistance(const TreeNode* node) { return DistanceFromRoot(node); }

    // The life of the slot's thread: takes jobs from the pool until it is asked to end.
    int Run();

private:
    void SetUpSearcher();
    std::optional<int> Probe();

    std::int64_t NodesSinceAsking = 0;  // since ProbesMustStop was last asked before a probe
};
