#pragma once

#include "server/framework/sessions/LowPriorityThreads.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Velmoserver {

// The password checks running at once, across all addresses: each is slow on purpose and takes a
// core for its time, so fewer run than the process has cores (SlotsForCores), and the hash itself runs
// on threads of this object's below the requests' priority (TSlot::Run), so that the rest of the
// server keeps its cores however many logins are guessed. A few logins beyond them may wait in line
// for a slot (an office logging in at nine), holding no request worker: a waiter is run on a check
// thread of this object's once a slot is its. Beyond those, a login is refused at once. A waiter ahead
// (a user known at his address) goes before the others in line, and takes the place of the last of
// them when the line is full, so that guesses waiting for a slot neither keep him waiting nor shut
// him out. Waiters of one key (a login from an address) run one at a time: the others wait behind the
// first, outside the line and its count, so that many checks of one login, all ahead, take one place
// before the others and one slot.
//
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
        // Runs the check's work (the hash) on one of the slots' threads below the requests' priority
        // and returns once it is done; what it raises is raised here. A slot that is held only.
        void Run(const std::function<void()>& work) const { FSlots->FCheckers.Run(work); }

    private:
        TPasswordCheckSlots* FSlots;
    };

    // What a waiter does with its slot, on a check thread; the slot is empty when none came within
    // the wait.
    using TWaiter = std::function<void(TSlot)>;

    // Where a waiter goes when no slot is free.
    enum class TPlace
    {
        InLine,
        Ahead,
        // Nowhere: it is refused.
        NowOrNever,
    };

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
    // The waiters in line now, and those behind another of their key.
    std::size_t Waiting() const;

    // A free slot; an empty one when all are taken.
    TSlot TryTake();
    // A slot, after waiting on this thread as Enqueue puts a waiter without a key; an empty one when
    // it gets no place or is put out of it.
    TSlot Take(TPlace place = TPlace::InLine);
    // Puts the waiter in line; it runs with the first slot let go, at once when one is free. The
    // waiter's ticket for Cancel; none when maxWaiting wait already, or no slot is free for one that
    // may not wait (the waiter is dropped unrun). A waiter ahead goes before every waiter in line that
    // is not, and when the line is full puts the last of those out of it (run without a slot, as one
    // whose wait ran out); none only when all in line are ahead. A waiter whose key (when not empty)
    // is another's in line or running waits behind it, in the order they came, whatever the line holds,
    // and goes to its place in line when that one has run.
    std::optional<std::uint64_t> Enqueue(TWaiter waiter, TPlace place = TPlace::InLine, std::string key = {});
    // Whether Enqueue would place a waiter so now; the answer may be stale at once, so that a caller
    // uses it only to refuse early what would most likely be refused.
    bool HasPlace(TPlace place, const std::string& key = {}) const;
    // Takes the waiter out of line and drops it unrun; false when it has started already.
    bool Cancel(std::uint64_t ticket);
    // Returns once no waiter is in line or behind another and none runs.
    void Drain();

private:
    using TClock = std::chrono::steady_clock;
    struct TInLine
    {
        std::uint64_t Ticket;
        TClock::time_point Until;
        bool Ahead;
        // Empty: none; the waiters behind it have it too.
        std::string Key;
        TWaiter Waiter;
    };
    struct TReady
    {
        TWaiter Waiter;
        // False: its wait ran out.
        bool Granted;
        // The key it holds until it has run; empty when none.
        std::string Key;
    };

    void Release();
    // With the lock held: the waiter to a free slot, or else to its place in line whatever the line
    // holds; its key held.
    void Place(TInLine waiter);
    // With the lock held: the key's waiter has run or left; the next behind it takes its place.
    void LetKeyGo(const std::string& key);
    // With the lock held: a check thread for the ready waiters, woken or started.
    void CallChecker();
    // With the lock held: the waiters whose wait has run out go to be refused.
    void ExpireWaiters();
    // With the lock held: the last waiter in line that is not ahead goes to be refused; false when
    // there is none.
    bool PutOutLastBehind();
    // With the lock held and a waiter in line or behind another: when the first wait runs out (the
    // line is not in the order the waits began).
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
    // Waiters behind the one of their key, in the order they came.
    std::deque<TInLine> FWaitingForKey;
    // The keys of waiters in line, ready or running.
    std::unordered_set<std::string> FKeysHeld;
    std::deque<TReady> FReady;
    std::uint64_t FLastTicket = 0;
    // Check threads waiting for work, and those running a waiter.
    std::size_t FIdle = 0;
    std::size_t FBusy = 0;
    bool FStopping = false;
    std::vector<std::thread> FThreads;
    TLowPriorityThreads FCheckers;
};

} // namespace Velmoserver
