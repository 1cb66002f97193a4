/*
 * Gives out at most FCapacity slots for password checks and keeps a line of waiters for when none
 * is free. A waiter whose turn has come moves to FReady with its slot already counted, and a check
 * thread in RunChecks runs it without the lock; waiters put out or timed out go the same way
 * without a slot. FLock guards the queues, the keys held and the counts. A waiter stands in line
 * only while all slots are taken, since Release lowers FRunning only when the line is empty.
 */
#include "server/framework/sessions/PasswordCheckSlots.h"

#include <sched.h>

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>

namespace Velmoserver {

TPasswordCheckSlots::TPasswordCheckSlots(std::size_t capacity, std::size_t maxWaiting,
                                         std::chrono::milliseconds maxWait)
    : FCapacity(capacity > 0 ? capacity : SlotsForCores(UsableCores())), FMaxWaiting(maxWaiting), FMaxWait(maxWait),
      FCheckers(FCapacity)
{
    // One check thread from the start: a waiter whose slot comes while no more can be started still runs.
    if (FMaxWaiting > 0) {
        FThreads.emplace_back([this] { RunChecks(); });
    }
}

TPasswordCheckSlots::~TPasswordCheckSlots()
{
    // Declared outside the lock's scope: destroying a waiter destroys what it captured, which may
    // run code that needs the lock.
    std::deque<TInLine> dropped;
    std::deque<TInLine> droppedForKey;
    {
        const std::lock_guard lock(FLock);
        // From here Enqueue refuses, and with both queues emptied no path leads to CallChecker, so
        // FThreads cannot grow while it is being joined. Waiters already in FReady are still run.
        FStopping = true;
        dropped.swap(FLine);
        droppedForKey.swap(FWaitingForKey);
    }
    FWork.notify_all();
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

std::size_t TPasswordCheckSlots::SlotsForCores(std::size_t cores)
{
    // 8 cores keep 2 and give 6 slots; 2 cores keep 1 and give 1; a single core still gives 1.
    const std::size_t kept = std::max<std::size_t>(1, cores / 4);
    return cores > kept ? cores - kept : 1;
}

std::size_t TPasswordCheckSlots::UsableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        return static_cast<std::size_t>(CPU_COUNT(&cores));
    }
    // A CPU set beyond cpu_set_t's 1,024 cores: the machine's count is near enough.
    return std::max(1u, std::thread::hardware_concurrency());
}

TPasswordCheckSlots::TSlot TPasswordCheckSlots::TryTake()
{
    const std::lock_guard lock(FLock);
    if (FRunning >= FCapacity) {
        return TSlot(nullptr);
    }
    ++FRunning;
    return TSlot(this);
}

TPasswordCheckSlots::TSlot TPasswordCheckSlots::Take(TPlace place)
{
    if (TSlot slot = TryTake()) {
        return slot;
    }
    // Shared with the waiter: one dropped unrun breaks the promise rather than leave this thread
    // waiting for good.
    auto handed = std::make_shared<std::promise<TSlot>>();
    std::future<TSlot> slot = handed->get_future();
    // A std::function must be copyable and a promise is not, hence the shared pointer in the
    // capture.
    if (!Enqueue([handed](TSlot given) { handed->set_value(std::move(given)); }, place)) {
        return TSlot(nullptr);
    }
    // The waiter must be the only owner left, or its destruction would not break the promise.
    handed.reset();
    try {
        return slot.get();
    } catch (const std::future_error&) {
        return TSlot(nullptr);
    }
}

bool TPasswordCheckSlots::HasPlace(TPlace place, const std::string& key) const
{
    const std::lock_guard lock(FLock);
    if (!key.empty() && FKeysHeld.contains(key)) {
        return place != TPlace::NowOrNever;
    }
    // The same tests as in Enqueue, but nobody is moved: any_of only looks for the waiter that
    // PutOutLastBehind would put out.
    return FRunning < FCapacity ||
           (place != TPlace::NowOrNever &&
            (FLine.size() < FMaxWaiting ||
             (place == TPlace::Ahead && std::ranges::any_of(FLine, [](const TInLine& other) { return !other.Ahead; }))));
}

std::optional<std::uint64_t> TPasswordCheckSlots::Enqueue(TWaiter waiter, TPlace place, std::string key)
{
    const std::lock_guard lock(FLock);
    if (FStopping) {
        return std::nullopt;
    }
    const std::uint64_t ticket = ++FLastTicket;
    // The wait is counted from here, also for a waiter that first stands behind another of its
    // key: moving on to the line does not renew it.
    TInLine entry{ticket, TClock::now() + FMaxWait, place == TPlace::Ahead, std::move(key), std::move(waiter)};
    if (!entry.Key.empty() && FKeysHeld.contains(entry.Key)) {
        if (place == TPlace::NowOrNever) {
            return std::nullopt;
        }
        FWaitingForKey.push_back(std::move(entry));
        // A check thread waits for the first wait's end, which may be this one's now.
        FWork.notify_one();
        return ticket;
    }
    // PutOutLastBehind changes the line, so it comes last and is reached only when no slot is free
    // and the line is full. With FMaxWaiting 0 the line has nobody to put out, and the waiter is
    // refused.
    const bool hasPlace = FRunning < FCapacity ||
                          (place != TPlace::NowOrNever &&
                           (FLine.size() < FMaxWaiting || (entry.Ahead && PutOutLastBehind())));
    if (!hasPlace) {
        return std::nullopt;
    }
    Place(std::move(entry));
    return ticket;
}

void TPasswordCheckSlots::Place(TInLine waiter)
{
    if (!waiter.Key.empty()) {
        FKeysHeld.insert(waiter.Key);
    }
    if (FRunning < FCapacity) {
        // Counted before the waiter runs, so that nobody else can take the slot in between.
        ++FRunning;
        FReady.push_back({std::move(waiter.Waiter), true, std::move(waiter.Key)});
    } else {
        // Waiters ahead keep their own order: with A1 A2 N1 in line, A3 goes between A2 and N1,
        // and N2 goes after N1.
        const auto place =
            waiter.Ahead ? std::find_if(FLine.begin(), FLine.end(), [](const TInLine& other) { return !other.Ahead; })
                         : FLine.end();
        FLine.insert(place, std::move(waiter));
    }
    // Called also when the waiter only joined the line: an idle thread must wake to work out anew
    // when the first wait ends.
    CallChecker();
}

void TPasswordCheckSlots::LetKeyGo(const std::string& key)
{
    FKeysHeld.erase(key);
    const auto next = std::find_if(FWaitingForKey.begin(), FWaitingForKey.end(),
                                   [&](const TInLine& waiter) { return waiter.Key == key; });
    if (next == FWaitingForKey.end()) {
        return;
    }
    TInLine waiter = std::move(*next);
    FWaitingForKey.erase(next);
    // Place takes the key again for this waiter, so those still behind it go on waiting. It does
    // not look at FMaxWaiting, so the line may grow beyond it here.
    Place(std::move(waiter));
}

bool TPasswordCheckSlots::PutOutLastBehind()
{
    const auto last = std::find_if(FLine.rbegin(), FLine.rend(), [](const TInLine& other) { return !other.Ahead; });
    if (last == FLine.rend()) {
        return false;
    }
    // It keeps its key until it has been run, so the next of that key moves up only then.
    FReady.push_back({std::move(last->Waiter), false, std::move(last->Key)});
    // A reverse iterator's base is the element after the one it shows, so the next one's base is
    // the waiter itself.
    FLine.erase(std::next(last).base());
    return true;
}

bool TPasswordCheckSlots::Cancel(std::uint64_t ticket)
{
    TWaiter dropped;
    {
        const std::lock_guard lock(FLock);
        const auto matches = [&](const TInLine& waiter) { return waiter.Ticket == ticket; };
        if (const auto found = std::find_if(FLine.begin(), FLine.end(), matches); found != FLine.end()) {
            dropped = std::move(found->Waiter);
            // Taken out of the entry first, since the entry is gone when LetKeyGo reads the key.
            const std::string key = std::move(found->Key);
            FLine.erase(found);
            if (!key.empty()) {
                LetKeyGo(key);
            }
        } else if (const auto behind = std::find_if(FWaitingForKey.begin(), FWaitingForKey.end(), matches);
                   behind != FWaitingForKey.end()) {
            dropped = std::move(behind->Waiter);
            FWaitingForKey.erase(behind);
        } else {
            // A waiter in FReady counts as started: it will run, with or without a slot.
            return false;
        }
    }
    FQuiet.notify_all();
    return true;
}

std::size_t TPasswordCheckSlots::Waiting() const
{
    const std::lock_guard lock(FLock);
    return FLine.size() + FWaitingForKey.size();
}

void TPasswordCheckSlots::Drain()
{
    std::unique_lock lock(FLock);
    // This waits for waiters, not for slots: one taken by TryTake, or kept by a waiter after it
    // ran, does not hold it up.
    FQuiet.wait(lock,
                [this] { return FLine.empty() && FWaitingForKey.empty() && FReady.empty() && FBusy == 0; });
}

void TPasswordCheckSlots::Release()
{
    const std::lock_guard lock(FLock);
    // The slot passes to the first in line as it stands.
    if (!FLine.empty()) {
        FReady.push_back({std::move(FLine.front().Waiter), true, std::move(FLine.front().Key)});
        FLine.pop_front();
        CallChecker();
        return;
    }
    --FRunning;
}

void TPasswordCheckSlots::CallChecker()
{
    // The idle threads take one ready waiter each; one waits for the first wait in line to run out.
    if (FReady.size() > FIdle || FThreads.empty()) {
        // With two ready and one idle a thread is started; with one of each the idle thread is
        // woken.
        try {
            FThreads.emplace_back([this] { RunChecks(); });
            return;
        } catch (const std::system_error&) {
            // No thread to be had (a slot given back may call this): a running one takes the waiter.
        }
    }
    FWork.notify_one();
}

void TPasswordCheckSlots::ExpireWaiters()
{
    const TClock::time_point now = TClock::now();
    for (auto waiter = FLine.begin(); waiter != FLine.end();) {
        if (waiter->Until <= now) {
            FReady.push_back({std::move(waiter->Waiter), false, std::move(waiter->Key)});
            waiter = FLine.erase(waiter);
        } else {
            ++waiter;
        }
    }
    // Those behind another of their key hold no key.
    for (auto waiter = FWaitingForKey.begin(); waiter != FWaitingForKey.end();) {
        if (waiter->Until <= now) {
            // Were the key passed on, RunChecks would let it go while the first waiter of that key
            // still holds it.
            FReady.push_back({std::move(waiter->Waiter), false, std::string()});
            waiter = FWaitingForKey.erase(waiter);
        } else {
            ++waiter;
        }
    }
}

TPasswordCheckSlots::TClock::time_point TPasswordCheckSlots::FirstWaitEnd() const
{
    // Only a start for the minimum: RunChecks does not ask when both queues are empty.
    TClock::time_point first = TClock::time_point::max();
    for (const std::deque<TInLine>* waiters : {&FLine, &FWaitingForKey}) {
        for (const TInLine& waiter : *waiters) {
            first = std::min(first, waiter.Until);
        }
    }
    return first;
}

void TPasswordCheckSlots::RunChecks()
{
    std::unique_lock lock(FLock);
    for (;;) {
        ExpireWaiters();
        if (!FReady.empty()) {
            TReady ready = std::move(FReady.front());
            FReady.pop_front();
            // Taken from FReady and counted busy under one hold of the lock, so that Drain cannot
            // miss the waiter in between.
            ++FBusy;
            lock.unlock();
            // Run without the lock, since the slot's destructor takes it in Release. Unless the
            // waiter keeps the slot, it goes to the first in line before the key is let go below.
            ready.Waiter(TSlot(ready.Granted ? this : nullptr));
            const std::string key = std::move(ready.Key);
            // The waiter and what it holds go before the lock is taken again.
            ready = {};
            lock.lock();
            if (!key.empty()) {
                LetKeyGo(key);
            }
            --FBusy;
            FQuiet.notify_all();
            continue;
        }
        if (FStopping) {
            return;
        }
        // Neither wait has a condition: after a wake for whatever reason the loop looks at the
        // queues, the deadlines and FStopping again.
        ++FIdle;
        if (FLine.empty() && FWaitingForKey.empty()) {
            FWork.wait(lock);
        } else {
            FWork.wait_until(lock, FirstWaitEnd());
        }
        --FIdle;
    }
}

} // namespace Velmoserver
