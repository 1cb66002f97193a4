#pragma once

#include <algorithm>
#include <cstdint>

// An invoice's state in KSeF as the invoice data keeps it (ksef_status, ksef_mode), which invoices
// it seals, and the steps its status takes. The server's seal, the client's KSeF operations and
// rules, the captions and the printout read these names; the numbers are those stored.
namespace Protocol {

enum class TKsefStatus : std::uint32_t {
    None = 0,
    // Sent online, KSeF still processing it.
    SentOnline = 1,
    // Issued offline and not yet sent: its buyer may already hold it with its offline code.
    Offline = 2,
    // Issued offline and sent, KSeF still processing it.
    SentOffline = 3,
    Accepted = 4,
    Rejected = 5,
};

inline constexpr TKsefStatus KsefStatuses[] = {TKsefStatus::None,     TKsefStatus::SentOnline,
                                               TKsefStatus::Offline,  TKsefStatus::SentOffline,
                                               TKsefStatus::Accepted, TKsefStatus::Rejected};

// The KSeF environment of an invoice's first KSeF operation; the server's default environment
// uses Demo and Production.
enum class TKsefMode : std::uint32_t {
    None = 0,
    Test = 1,
    Demo = 2,
    Production = 3,
};

// Sent, issued offline or accepted: KSeF or the buyer holds the invoice as it was then, so only its
// KSeF steps and its payments change it, and a correction stands for any other change. A rejected
// invoice, or one never sent, stays free.
constexpr bool KsefSealsInvoice(TKsefStatus status)
{
    return status == TKsefStatus::SentOnline || status == TKsefStatus::Offline ||
           status == TKsefStatus::SentOffline || status == TKsefStatus::Accepted;
}

struct TKsefStatusMove
{
    TKsefStatus from;
    TKsefStatus to;
};

// The steps of the client's KSeF operations, the only ways a status changes: an invoice never sent,
// or rejected, is sent online or issued offline, and a rejected one goes back to none before it is
// sent or issued offline again; an offline invoice is sent (its status then that of one sent online)
// or reset; the status check of one sent (online or offline) finds it accepted or rejected. An
// accepted invoice stays accepted.
inline constexpr TKsefStatusMove KsefStatusMoves[] = {
    {TKsefStatus::None, TKsefStatus::SentOnline},        {TKsefStatus::None, TKsefStatus::Offline},
    {TKsefStatus::Rejected, TKsefStatus::SentOnline},    {TKsefStatus::Rejected, TKsefStatus::Offline},
    {TKsefStatus::Rejected, TKsefStatus::None},          {TKsefStatus::Offline, TKsefStatus::SentOnline},
    {TKsefStatus::Offline, TKsefStatus::None},           {TKsefStatus::SentOnline, TKsefStatus::Accepted},
    {TKsefStatus::SentOnline, TKsefStatus::Rejected},    {TKsefStatus::SentOffline, TKsefStatus::Accepted},
    {TKsefStatus::SentOffline, TKsefStatus::Rejected},
};

// Whether a save may change the status so: a step, or no change.
constexpr bool KsefStatusMayMove(TKsefStatus from, TKsefStatus to)
{
    return from == to || std::ranges::any_of(KsefStatusMoves, [&](const TKsefStatusMove& move) {
               return move.from == from && move.to == to;
           });
}

} // namespace Protocol
