#pragma once

// The printout layouts a user designs in the settings, one per designed printout family; a kind's
// row (ClientKindTable.h) names the one its documents print with. Any thread.
namespace Clientcommons {

enum class TLayoutDesignKind {
    Invoice,
    Reminder,
    Demand,
    InterestNote,
    AccountingNote,
    GoodsDispatchedNote,
    GoodsReceivedNote,
    Order
};
inline constexpr int LayoutDesignKindCount = 8;

} // namespace Clientcommons
