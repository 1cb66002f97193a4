/*
 * Three drop-downs that differ only in the table of choices each passes to the common base and in
 * object name.
 */
#include "client/warehouse/orders/OrderChoiceFrames.h"

#include "client/warehouse/rules/OrderControls.h"

#include <array>
#include <cstddef>

namespace Clientwarehouse {

namespace {

// Copies each value and key in order at compile time, so the drop-downs follow the rule tables
// without a second list to maintain.
template <std::size_t N> constexpr std::array<Clientdocuments::TAliasChoice, N> AliasChoices(const TOrderChoice (&choices)[N])
{
    std::array<Clientdocuments::TAliasChoice, N> aliases{};
    for (std::size_t index = 0; index < N; ++index)
        aliases[index] = {choices[index].value, choices[index].key};
    return aliases;
}

// These have static storage, so they outlive the frames constructed over them.
constexpr auto TypeChoices = AliasChoices(OrderTypes);
constexpr auto StatusChoices = AliasChoices(OrderStatuses);
constexpr auto ItemStatusChoices = AliasChoices(OrderItemStatuses);

} // namespace

TOrderTypeFrame::TOrderTypeFrame(QWidget* parent) : TAliasChoiceFrame(TypeChoices, parent)
{
    setObjectName(QStringLiteral("OrderTypeFrame"));
}

TOrderStatusFrame::TOrderStatusFrame(QWidget* parent) : TAliasChoiceFrame(StatusChoices, parent)
{
    setObjectName(QStringLiteral("OrderStatusFrame"));
}

TOrderItemStatusFrame::TOrderItemStatusFrame(QWidget* parent) : TAliasChoiceFrame(ItemStatusChoices, parent)
{
    setObjectName(QStringLiteral("OrderItemStatusFrame"));
}

} // namespace Clientwarehouse
