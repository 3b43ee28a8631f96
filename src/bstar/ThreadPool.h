#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "bstar/JobWorker.h"

constexpr int MAX_WORKERS = 256;
extern JobWorker Workers[MAX_WORKERS];

// Runs probe jobs on the worker slots. Slot 0 is served by the thread that posts the jobs, and each
// further slot by a thread of its own, which sleeps when there is nothing to do.
//
// One thread at a time may post jobs, wait for them or change the number of slots.
class ThreadPool {
public:
    bool Started = false;  // worker threads have been started at some time
    int Count = 1;         // the slots in use

    ~ThreadPool();

    // Uses `count` slots, within 1 to MAX_WORKERS, or as many as the system gives threads for.
    void SetThreads(int count);

    // Posts a job. With one slot it is done on return; otherwise leave the node's values alone
    // until WaitUntilIdle has returned.
    void Dispatch(TreeNode* node, bool calcOpt, int budget);
    // Whether every job posted is done.
    int AllIdle() const { return Finished == Posted; }
    // Works on the jobs until they all are.
    void WaitUntilIdle();

    // Ends the worker threads and waits for them. SetThreads starts them again.
    void StopAll();
    // Whether none, or all, of the slots in use are being served.
    int AllStopped() const;
    int AllRunning() const;

private:
    friend class JobWorker;  // whose Run is the workers' side of the pool

    struct Job {
        TreeNode* Node;
        bool CalcOpt;
        int Budget;

        void RunOn(JobWorker& worker) const;
    };

    // Does the next job of the queue, if there is one.
    bool RunNextJob(JobWorker& worker);
    void WaitForJobs(JobWorker& worker);
    void WakeOneWorker();
    // Polls for a moment, and says whether the condition came true.
    bool SpinUntil(auto condition) const;

    // A ring of jobs, with the numbers of those ever posted, taken and finished. Each counter has a
    // cache line to itself, as different threads write them.
    static constexpr unsigned QUEUE_SIZE = 1024;
    Job Queue[QUEUE_SIZE] = {};
    alignas(64) std::atomic<unsigned> Posted = 0;
    alignas(64) std::atomic<unsigned> Taken = 0;
    alignas(64) std::atomic<unsigned> Finished = 0;

    alignas(64) std::atomic<int> Sleepers = 0;  // the slots that are Idle
    std::mutex SleepMutex;
    std::condition_variable WakeUp[MAX_WORKERS];  // by slot
    int Cores = 1;
    std::vector<std::jthread> Threads;
};

extern ThreadPool WorkerPool;

// Lets another thread have the processor.
inline void ThreadYield() { std::this_thread::yield(); }
