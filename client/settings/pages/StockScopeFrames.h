#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// How far ahead the planned stocks count other orders or supplies, as the orders settings page
// shows it: the application registers the frame that the planned stocks window uses, so the page
// shows the same choice without knowing any warehouse window. Unregistered: the page shows none.
// GUI thread only.
namespace Clientsettings {

enum class TStockScopeKind { Ordered, Supplies };

struct TStockScopeFrame
{
    QWidget* widget = nullptr;
    // 1 all, 2 up to the completion date, 3 up to a date.
    std::function<std::uint32_t()> scope;
    std::function<void(std::uint32_t scope)> select;
};

// Makes the frame of the kind under parent, its texts in the current language.
using TStockScopeFrameMaker = std::function<TStockScopeFrame(TStockScopeKind kind, QWidget& parent)>;

void SetStockScopeFrameMaker(TStockScopeFrameMaker maker);
// Empty when none is registered.
const TStockScopeFrameMaker& StockScopeFrameMaker();

} // namespace Clientsettings
