#pragma once

#include <cstdint>
#include <initializer_list>

namespace Companysettings {

// The parts by which the settings text can be written in part; the server keeps some of them per
// user. The ordinals are stored.
enum class TSettingsSubGroup : std::uint8_t {
    ssgServer,
    ssgFiscal,
    ssgSales,
    ssgPayments,
    ssgPaymentReceipts,
    ssgRemittances,
    ssgLocalization,
    ssgInvoices,
    ssgDocuments,
    ssgSeller,
    ssgInventory,
    ssgOrders,
    ssgPdf,
    ssgEmail,
    ssgVindication,
    ssgUserInterface,
    ssgHints,
};

// A set of subgroups; the empty set stands for the whole settings text when saving.
class TSettingsSubGroups
{
public:
    constexpr TSettingsSubGroups() = default;
    constexpr TSettingsSubGroups(std::initializer_list<TSettingsSubGroup> groups)
    {
        for (const TSettingsSubGroup group : groups) {
            Include(group);
        }
    }

    constexpr void Include(TSettingsSubGroup group) { FBits |= Bit(group); }
    constexpr bool Contains(TSettingsSubGroup group) const { return (FBits & Bit(group)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr bool operator==(const TSettingsSubGroups&) const = default;

private:
    static constexpr std::uint32_t Bit(TSettingsSubGroup group) { return 1u << static_cast<unsigned>(group); }

    std::uint32_t FBits = 0;
};

} // namespace Companysettings
