#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace Velmoserver {

// The open connections of every client address across the listener's loops, and which of them wait
// idle for a next request, so that no address can take every connection: an address at its cap, or
// any address once the server is full, is let in only when an idle connection gives way for it — the
// address's own oldest at its cap, else the oldest of the address that holds the most.
//
// Threads: any; one lock.
class TConnectionShares
{
public:
    // One connection: the loop that serves it, its number there, and the ticket of its idle spell.
    struct TConnectionKey
    {
        std::size_t Loop = 0;
        std::uint64_t Id = 0;
        std::uint64_t Ticket = 0;
    };

    TConnectionShares(std::size_t maxConnections, std::size_t maxPerAddress)
        : FMaxConnections(maxConnections), FMaxPerAddress(maxPerAddress)
    {
    }

    // Counts a new connection of the address; false (nothing counted) when it must be closed. victim:
    // an idle connection its loop must close to make room; it is no longer counted as idle.
    bool Admit(const std::string& address, std::optional<TConnectionKey>& victim);
    // The connection is closed; idleTicket is what MarkIdle gave it, 0 when it is not idle.
    void Remove(const std::string& address, std::uint64_t idleTicket);
    // The connection waits for a request; the ticket (never 0) orders it among the idle ones.
    std::uint64_t MarkIdle(const std::string& address, std::size_t loop, std::uint64_t id);
    // The connection has a request again, or an eviction took its ticket already.
    void UnmarkIdle(const std::string& address, std::uint64_t idleTicket);

    std::size_t Connections() const;

private:
    struct TAddress
    {
        std::size_t Connections = 0;
        // By ticket: the oldest first.
        std::map<std::uint64_t, TConnectionKey> Idle;
    };

    // The oldest idle connection of the address, taken off the idle ones.
    static std::optional<TConnectionKey> TakeOldestIdle(TAddress& address);
    // The address holding the most connections that has an idle one.
    TAddress* Heaviest();

    const std::size_t FMaxConnections;
    const std::size_t FMaxPerAddress;
    mutable std::mutex FLock;
    std::unordered_map<std::string, TAddress> FAddresses;
    std::size_t FConnections = 0;
    std::uint64_t FNextTicket = 1;
};

} // namespace Velmoserver
