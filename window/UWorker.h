// TWorker: a thread of the window's own that runs the solver's long work off the event loop.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

class TSolver;

// One thread that runs the jobs it is given one after the other, each with a
// solver of the thread's own (whose buffers serve every job) and a stop token
// of its own. A job tells its result to the window by posting it to the event
// loop (QMetaObject::invokeMethod), never by touching a widget itself.
class TWorker {
public:
    using TJob = std::function<void(std::stop_token, TSolver &)>;

    TWorker();
    // Stops the job that runs and drops those that wait, then waits for the
    // thread: a job looks at its token often enough that this is quick.
    ~TWorker();
    TWorker(const TWorker &) = delete;
    TWorker &operator=(const TWorker &) = delete;

    // Queues `job`. Its stop source stops it while it runs, and drops it while
    // it waits.
    std::stop_source Run(TJob job);

private:
    struct TQueued {
        TJob Job;
        std::stop_source Stop;
    };
    void Serve(std::stop_token quit);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<TQueued> waiting;
    std::stop_source running{std::nostopstate};
    // Last, so that it is joined before the queue it serves goes.
    std::jthread thread;
};
