/*
 * Counts connections per address and in total under one lock, and keeps the idle ones ordered by
 * ticket so that the oldest can give way. Admission only names a victim: its loop closes it later
 * and Remove lowers the counts then, so they may stand above their caps for a while. The private
 * helpers take no lock and rely on the caller's.
 */
#include "server/framework/listener/ConnectionShares.h"

namespace Velmoserver {

bool TConnectionShares::Admit(const std::string& address, std::optional<TConnectionKey>& victim)
{
    const std::lock_guard guard(FLock);
    victim.reset();
    TAddress& entry = FAddresses[address];
    if (entry.Connections >= FMaxPerAddress) {
        // At its cap an address gives up one of its own, even when the server is full too.
        victim = TakeOldestIdle(entry);
    } else if (FConnections >= FMaxConnections) {
        if (TAddress* heaviest = Heaviest()) {
            victim = TakeOldestIdle(*heaviest);
        }
    }
    if (!victim && (entry.Connections >= FMaxPerAddress || FConnections >= FMaxConnections)) {
        if (entry.Connections == 0) {
            // The lookup above made this entry; left behind, refused addresses would pile up in
            // the map.
            FAddresses.erase(address);
        }
        return false;
    }
    ++entry.Connections;
    ++FConnections;
    return true;
}

void TConnectionShares::Remove(const std::string& address, std::uint64_t idleTicket)
{
    const std::lock_guard guard(FLock);
    const auto found = FAddresses.find(address);
    if (found == FAddresses.end()) {
        return;
    }
    // Ticket 0 matches nothing, since tickets start at 1.
    found->second.Idle.erase(idleTicket);
    --FConnections;
    if (--found->second.Connections == 0) {
        FAddresses.erase(found);
    }
}

std::uint64_t TConnectionShares::MarkIdle(const std::string& address, std::size_t loop, std::uint64_t id)
{
    const std::lock_guard guard(FLock);
    const std::uint64_t ticket = FNextTicket++;
    FAddresses[address].Idle.emplace(ticket, TConnectionKey{loop, id, ticket});
    return ticket;
}

void TConnectionShares::UnmarkIdle(const std::string& address, std::uint64_t idleTicket)
{
    const std::lock_guard guard(FLock);
    if (const auto found = FAddresses.find(address); found != FAddresses.end()) {
        found->second.Idle.erase(idleTicket);
    }
}

std::size_t TConnectionShares::Connections() const
{
    const std::lock_guard guard(FLock);
    return FConnections;
}

std::optional<TConnectionShares::TConnectionKey> TConnectionShares::TakeOldestIdle(TAddress& address)
{
    if (address.Idle.empty()) {
        return std::nullopt;
    }
    const TConnectionKey oldest = address.Idle.begin()->second;
    address.Idle.erase(address.Idle.begin());
    return oldest;
}

TConnectionShares::TAddress* TConnectionShares::Heaviest()
{
    TAddress* heaviest = nullptr;
    for (auto& [name, entry] : FAddresses) {
        // An address without an idle connection is passed over however many it holds, for it has
        // nothing to give up.
        if (!entry.Idle.empty() && (!heaviest || entry.Connections > heaviest->Connections)) {
            heaviest = &entry;
        }
    }
    return heaviest;
}

} // namespace Velmoserver
