#pragma once

#include <cstdint>
#include <span>
#include <string>

// What the order window and its materials frames decide without Qt: the order's statuses and types,
// the items' and the materials' statuses as stored values with their DBALIASES keys, in the order shown; which
// status the window keeps when the status list shows none; when the delayed ownership transfer
// shows; what a raw material has left. Any thread; no failures.
namespace Clientwarehouse {

struct TOrderChoice
{
    std::int32_t value;
    const char* key;
};

inline constexpr TOrderChoice OrderStatuses[] = {
    {1, "ORDERSTATUS_DRAFT"}, {2, "ORDERSTATUS_ESTIMATE"}, {4, "ORDERSTATUS_OFFER"},
    {8, "ORDERSTATUS_ORDER"}, {256, "ORDERSTATUS_CANCELLED"},
};

inline constexpr TOrderChoice OrderTypes[] = {
    {1, "ORDERTYPE_SERVICE"},
    {2, "ORDERTYPE_MANUFACTURING"},
    {4, "ORDERTYPE_COMMERCE"},
};

inline constexpr TOrderChoice OrderItemStatuses[] = {
    {1, "ORDERITEMSTATUS_AWAITING"}, {2, "ORDERITEMSTATUS_IN_PRODUCTION"}, {4, "ORDERITEMSTATUS_PRODUCED"},
    {8, "ORDERITEMSTATUS_IN_DISPATCH"}, {16, "ORDERITEMSTATUS_SENT"}, {32, "ORDERITEMSTATUS_RECEIVED"},
    {64, "ORDERITEMSTATUS_RETURNED"}, {128, "ORDERITEMSTATUS_FINISHED"},
};

inline constexpr std::uint32_t DeviceMaterial = 4;
inline constexpr std::uint32_t RawMaterial = 2;

inline constexpr TOrderChoice DeviceStatuses[] = {
    {1, "DEVICESTATUS_AWAITING"},
    {2, "DEVICESTATUS_RECEIVED"},
    {4, "DEVICESTATUS_PROCESSED"},
    {8, "DEVICESTATUS_RETURNED"},
};

inline constexpr TOrderChoice RawMaterialStatuses[] = {
    {1, "RAWSTATUS_AWAITING"},
    {2, "RAWSTATUS_RECEIVED"},
    {4, "RAWSTATUS_SETTLED"},
};

// The statuses a materials frame of the kind offers; none for another kind.
std::span<const TOrderChoice> MaterialStatuses(std::uint32_t kind);

// The status to store from the list's selection (0: none selected): the stored status stays when
// the list shows none, so an order of a status the list lacks keeps it.
std::uint32_t OrderStatusToStore(std::uint32_t selected, std::uint32_t stored);

// The payment modes not yet paid (cash, bank transfer) may transfer the ownership later.
bool DelayedOwnershipShown(std::uint32_t paymentMode);

// Quantity less processed, with the decimals of the finer of the two resolutions (-1: as many as
// the value needs), trailing zeros trimmed, in the system's number format.
std::string RemainingMaterialText(double quantity, int quantityResolution, double processed, int processedResolution);

} // namespace Clientwarehouse
