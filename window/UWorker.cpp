/*
 * Runs jobs one at a time, in order of arrival, on one thread with one solver. The stop source
 * that Run returns shares its state with the queued copy, so a stop skips a waiting job and
 * signals a running one.
 */
#include "UWorker.h"

#include "USolver.h"

TWorker::TWorker() : thread([this](std::stop_token quit) { Serve(quit); }) {}

TWorker::~TWorker()
{
    {
        const std::lock_guard lock(mutex);
        for (TQueued &job : waiting)
            job.Stop.request_stop();
        // On a quit, the wait in Serve ends the loop only if the queue is empty.
        waiting.clear();
        if (running.stop_possible())
            running.request_stop();
    }
    thread.request_stop();
}

std::stop_source TWorker::Run(TJob job)
{
    std::stop_source stop;
    {
        const std::lock_guard lock(mutex);
        waiting.push_back({std::move(job), stop});
    }
    wake.notify_one();
    return stop;
}

void TWorker::Serve(std::stop_token quit)
{
    TSolver solver;
    for (;;) {
        TQueued next;
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, quit, [this] { return !waiting.empty(); }))
                return;
            next = std::move(waiting.front());
            waiting.pop_front();
            if (next.Stop.stop_requested())
                continue;
            running = next.Stop;
        }
        // Called without the mutex, so that Run can queue more meanwhile.
        next.Job(next.Stop.get_token(), solver);
        const std::lock_guard lock(mutex);
        running = std::stop_source(std::nostopstate);
    }
}
