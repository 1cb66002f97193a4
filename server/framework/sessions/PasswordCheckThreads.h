#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmoserver {

// Threads of the lowest CPU priority (nice 19) that run the checks of logins that name no user
// against the stand-in hash: each is slow on purpose and takes a core for its time, so while names
// are guessed the other requests and the users' own logins take the cores first, and the guesses
// get what is left. The stand-in slots say how many run at once; a request in a slot hands its
// check over here and waits for it.
//
// Threads: Run from any thread; the destructor ends the threads once their work is done.
class TPasswordCheckThreads
{
public:
    explicit TPasswordCheckThreads(std::size_t count);
    ~TPasswordCheckThreads();
    TPasswordCheckThreads(const TPasswordCheckThreads&) = delete;
    TPasswordCheckThreads& operator=(const TPasswordCheckThreads&) = delete;

    // Runs the work on one of the threads and returns once it is done; what it raises is raised here.
    void Run(const std::function<void()>& work);

private:
    struct TJob
    {
        const std::function<void()>* Work;
        std::exception_ptr Failure;
        bool Done = false;
    };

    void Serve();

    std::mutex FLock;
    std::condition_variable FQueued;
    std::condition_variable FDone;
    std::deque<TJob*> FJobs;
    bool FStopping = false;
    std::vector<std::thread> FThreads;
};

} // namespace Velmoserver
