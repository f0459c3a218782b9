/*
 * Runs each job on a thread of its own and brings the outcome back to the main thread. Start lists
 * a job, whose thread stores what was thrown and then raises a flag; Deliver collects the flagged
 * jobs and the posted callbacks. The mutex is there for the posted queue, which any thread may
 * fill.
 */
#include "engine/core/async/workers.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/redraw.h"

namespace atlas::engine {
namespace {

/// Both closures are made and destroyed on the main thread.
struct Job {
    std::function<void()> work;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr error;
    std::atomic<bool> finished = false;
    // Declared last so that it is destroyed first: its destructor joins, and until then the thread
    // may use the members above.
    std::jthread thread;
};

std::atomic<bool> g_stopping = false;
std::mutex g_postMutex;
std::vector<std::function<void()>> g_posted;
std::list<Job> g_jobs;

std::vector<std::function<void()>> TakePosted() {
    std::lock_guard lock(g_postMutex);
    return std::move(g_posted);
}

}  // namespace

void Workers::Start(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    // A list never moves its elements, so the thread's reference to the job holds, even across a
    // splice.
    Job& job = g_jobs.emplace_back();
    job.work = std::move(work);
    job.done = std::move(done);
    job.thread = std::jthread([&job] {
        try {
            job.work();
        } catch (...) {
            job.error = std::current_exception();
        }
        job.finished = true;
        Redraw::Wake();
    });
}

void Workers::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(g_postMutex);
        g_posted.push_back(std::move(callback));
    }
    Redraw::Wake();
}

bool Workers::Stopping() {
    return g_stopping;
}

bool Workers::Busy() {
    std::lock_guard lock(g_postMutex);
    return !g_jobs.empty() || !g_posted.empty();
}

void Workers::Deliver() {
    // Finished jobs are picked first, so that all a job posted arrives before its result.
    std::list<Job> finished;
    for (auto at = g_jobs.begin(); at != g_jobs.end();) {
        // Steps on before the splice, which would carry the iterator over into the other list.
        const auto job = at++;
        if (job->finished) finished.splice(finished.end(), g_jobs, job);
    }
    const std::vector<std::function<void()>> posted = TakePosted();
    // Whatever a worker brings may change what is seen.
    if (!posted.empty() || !finished.empty()) Redraw::Request();
    for (const auto& callback : posted) Guarded(callback);
    for (Job& job : finished) Guarded([&] { job.done(job.error); });
}

void Workers::Stop() {
    g_stopping = true;
    while (!g_jobs.empty()) {
        std::list<Job> ending;
        // Emptied by a swap, as a closure destroyed here may start another job; the loop then
        // joins that one too.
        ending.swap(g_jobs);
    }
    TakePosted();
    g_stopping = false;
}

}  // namespace atlas::engine
