#include "bstar/ThreadPool.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <system_error>

#include "common/Print.h"

static_assert(MAX_WORKERS < NUM_PILAS, "each slot has its own stack of frames, from 1 on");

// In this order, so that the pool ends its threads before their slots are destroyed.
JobWorker Workers[MAX_WORKERS];
ThreadPool WorkerPool;

namespace {

bool IsRunning(const JobWorker& worker) { return worker.Running; }

// A tournament runner may confine the engine to a few of the machine's cores.
int UsableCores() {
#ifdef __linux__
    if (cpu_set_t cores; sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
#endif
    return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

// ---- Starting and stopping

ThreadPool::~ThreadPool() { StopAll(); }

void ThreadPool::SetThreads(int count) {
    StopAll();
    count = std::clamp(count, 1, MAX_WORKERS);
    Cores = UsableCores();
    for (int i = 0; i < count; ++i) {
        JobWorker& worker = Workers[i];
        worker.SlotIndex = i;
        worker.WorkerIndex = i + 1;
        worker.Node = nullptr;
        worker.Idle = i == 0;
        worker.JobPosted = worker.ExitRequest = false;
    }
    try {
        for (Count = 1; Count < count; ++Count) {
            Threads.emplace_back(&JobWorker::Run, &Workers[Count]);
        }
    } catch (const std::system_error&) {
        Print("info string only %d of %d threads could be started\n", Count, count);
    }
    if (Count == 1) return;
    Workers[0].Running = true;
    while (!AllRunning()) ThreadYield();
    Started = true;
}

void ThreadPool::StopAll() {
    for (int i = 0; i < Count; ++i) {
        const std::lock_guard lock(SleepMutex);
        Workers[i].ExitRequest = true;
        WakeUp[i].notify_one();
    }
    Threads.clear();
    Workers[0].Running = false;
    Sleepers = 0;
}

int ThreadPool::AllStopped() const { return std::none_of(Workers, Workers + Count, IsRunning); }

int ThreadPool::AllRunning() const { return std::all_of(Workers, Workers + Count, IsRunning); }

// ---- Jobs

void ThreadPool::Job::RunOn(JobWorker& worker) const {
    worker.Node = Node;
    worker.CalcOpt = CalcOpt;
    worker.ProbeNodes = Budget;
    worker.Evaluate();
}

void ThreadPool::Dispatch(TreeNode* node, bool calcOpt, int budget) {
    const Job job{node, calcOpt, budget};
    if (Count == 1) return job.RunOn(Workers[0]);

    const unsigned place = Posted % QUEUE_SIZE;
    if (place == 0) WaitUntilIdle();  // nobody may still need what the next lap overwrites
    Queue[place] = job;
    ++Posted;
    if (Sleepers > 0) WakeOneWorker();
}

bool ThreadPool::RunNextJob(JobWorker& worker) {
    unsigned next = Taken;
    do {
        if (next == Posted) return false;
    } while (!Taken.compare_exchange_weak(next, next + 1));

    Queue[next % QUEUE_SIZE].RunOn(worker);
    if (++Finished == Posted) {
        const std::lock_guard lock(SleepMutex);
        WakeUp[0].notify_one();
    }
    return true;
}

void ThreadPool::WaitUntilIdle() {
    while (RunNextJob(Workers[0])) {}
    const auto idle = [this] { return AllIdle(); };
    if (idle() || SpinUntil(idle)) return;
    std::unique_lock lock(SleepMutex);
    WakeUp[0].wait(lock, idle);
}

int JobWorker::Run() {
    Running = true;
    while (!ExitRequest) {
        if (!WorkerPool.RunNextJob(*this)) WorkerPool.WaitForJobs(*this);
    }
    Running = false;
    return 0;
}

// ---- Sleeping and waking

// Waking a thread takes longer than a short probe, and the next jobs are seldom far off.
bool ThreadPool::SpinUntil(auto condition) const {
    using namespace std::chrono;
    const auto end = steady_clock::now() + 200us;
    while (steady_clock::now() < end) {
        if (condition()) return true;
    }
    return false;
}

void ThreadPool::WaitForJobs(JobWorker& worker) {
    const auto jobsWaiting = [this] { return Taken != Posted; };
    // A slot without a core of its own would only spin in the way of those that work.
    if (worker.SlotIndex < Cores && SpinUntil(jobsWaiting)) return;

    std::unique_lock lock(SleepMutex);
    // Dispatch posts and then counts the sleepers; this side does the reverse, so one of the two
    // always sees the other.
    ++Sleepers;
    if (jobsWaiting()) {
        --Sleepers;
        return;
    }
    worker.Idle = true;
    WakeUp[worker.SlotIndex].wait(lock, [&] { return worker.JobPosted || worker.ExitRequest; });
    worker.JobPosted = false;
}

// Slots beyond the number of cores are left asleep: taking turns on a core makes no job faster, and
// one that is put off in mid-job holds up the whole expansion.
void ThreadPool::WakeOneWorker() {
    const std::lock_guard lock(SleepMutex);
    for (int i = 1; i < std::min(Count, std::max(Cores, 2)); ++i) {
        if (!Workers[i].Idle) continue;
        Workers[i].Idle = false;
        Workers[i].JobPosted = true;
        --Sleepers;
        WakeUp[i].notify_one();
        return;
    }
}
