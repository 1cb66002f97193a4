#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Velmoserver {

// The password checks running at once, across all addresses: each is slow on purpose and takes a
// core for its time, so fewer run than the process has cores (SlotsForCores), and the rest of the
// server keeps a core or more while logins are guessed. A few logins beyond them may wait in line for
// a slot (an office logging in at nine), holding no request worker: a waiter is run on a check thread
// of this object's once a slot is its. Beyond those, a login is refused at once. A waiter ahead (a
// user known at his address) goes before the others in line, and takes the place of the last of
// them when the line is full, so that guesses waiting for a slot neither keep him waiting nor shut
// him out.
//
// Thread-safe. The destructor drops the waiters still in line unrun and joins the check threads.
class TPasswordCheckSlots
{
public:
    // Logins that may wait for a slot at once unless told otherwise: well below the request workers.
    static constexpr std::size_t DefaultMaxWaiting = 16;
    // A wait no check under way should exceed.
    static constexpr std::chrono::milliseconds MaxWait{10'000};

    // A slot taken; given back when destroyed.
    class TSlot
    {
    public:
        explicit TSlot(TPasswordCheckSlots* slots) : FSlots(slots) {}
        TSlot(TSlot&& other) noexcept : FSlots(std::exchange(other.FSlots, nullptr)) {}
        TSlot(const TSlot&) = delete;
        TSlot& operator=(const TSlot&) = delete;
        TSlot& operator=(TSlot&&) = delete;
        ~TSlot()
        {
            if (FSlots) {
                FSlots->Release();
            }
        }
        explicit operator bool() const { return FSlots != nullptr; }

    private:
        TPasswordCheckSlots* FSlots;
    };

    // What a waiter does with its slot, on a check thread; the slot is empty when none came within
    // the wait.
    using TWaiter = std::function<void(TSlot)>;

    // capacity 0: SlotsForCores(UsableCores()).
    explicit TPasswordCheckSlots(std::size_t capacity = 0, std::size_t maxWaiting = DefaultMaxWaiting,
                                 std::chrono::milliseconds maxWait = MaxWait);
    ~TPasswordCheckSlots();
    TPasswordCheckSlots(const TPasswordCheckSlots&) = delete;
    TPasswordCheckSlots& operator=(const TPasswordCheckSlots&) = delete;

    // The checks at once for that many cores: a quarter of them (at least one) is left to the other
    // requests; one check always runs.
    static std::size_t SlotsForCores(std::size_t cores);
    // The cores the calling thread may run on (its CPU set, which a container or taskset narrows),
    // not the machine's.
    static std::size_t UsableCores();

    std::size_t Capacity() const { return FCapacity; }
    // Whether any login may wait for a slot.
    bool MayWait() const { return FMaxWaiting > 0; }
    // The waiters in line now.
    std::size_t Waiting() const;

    // A free slot; an empty one when all are taken.
    TSlot TryTake();
    // A slot, after waiting in line on this thread as Enqueue puts it there; an empty one when it
    // gets no place or is put out of it.
    TSlot Take(bool ahead = false);
    // Puts the waiter in line; it runs with the first slot let go, at once when one is free. The
    // waiter's ticket for Cancel; none when maxWaiting wait already (the waiter is dropped unrun).
    // A waiter ahead goes before every waiter in line that is not, and when the line is full puts
    // the last of those out of it (run without a slot, as one whose wait ran out); none only when
    // all in line are ahead.
    std::optional<std::uint64_t> Enqueue(TWaiter waiter, bool ahead = false);
    // Takes the waiter out of line and drops it unrun; false when it has started already.
    bool Cancel(std::uint64_t ticket);
    // Returns once no waiter is in line and none runs.
    void Drain();

private:
    using TClock = std::chrono::steady_clock;
    struct TInLine
    {
        std::uint64_t Ticket;
        TClock::time_point Until;
        bool Ahead;
        TWaiter Waiter;
    };
    struct TReady
    {
        TWaiter Waiter;
        // False: its wait ran out.
        bool Granted;
    };

    void Release();
    // With the lock held: a check thread for the ready waiters, woken or started.
    void CallChecker();
    // With the lock held: the waiters whose wait has run out go to be refused.
    void ExpireWaiters();
    // With the lock held: the last waiter in line that is not ahead goes to be refused; false when
    // there is none.
    bool PutOutLastBehind();
    // With the lock held and the line not empty: when the first wait in line runs out (the line is
    // not in the order the waits began).
    TClock::time_point FirstWaitEnd() const;
    void RunChecks();

    const std::size_t FCapacity;
    const std::size_t FMaxWaiting;
    const std::chrono::milliseconds FMaxWait;
    mutable std::mutex FLock;
    std::condition_variable FWork;
    std::condition_variable FQuiet;
    std::size_t FRunning = 0;
    std::deque<TInLine> FLine;
    std::deque<TReady> FReady;
    std::uint64_t FLastTicket = 0;
    // Check threads waiting for work, and those running a waiter.
    std::size_t FIdle = 0;
    std::size_t FBusy = 0;
    bool FStopping = false;
    std::vector<std::thread> FThreads;
};

} // namespace Velmoserver
