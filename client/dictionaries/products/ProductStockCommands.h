#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace Gxdataspace {
class TInventoryInsertionsList;
} // namespace Gxdataspace

// What the warehouse's windows do for the products dictionary's windows: a manual change of a stock
// item's stock (true once stored), its stock history, the minimum stocks of stock items (true
// once stored), and products put into the stock with their initial stocks (true once stored). The program sets them once at start-up; unset, their commands stay hidden. GUI
// thread only.
namespace Clientdictionaries {

struct TProductStockCommands
{
    std::function<bool(QWidget& parent, std::uint32_t stockItemId)> ChangeStock;
    std::function<void(QWidget& parent, std::uint32_t stockItemId, const std::string& productName)> ShowStockHistory;
    std::function<bool(const std::vector<std::uint32_t>& stockItemIds)> EditMinimumStocks;
    std::function<bool(Gxdataspace::TInventoryInsertionsList& insertions)> AddToInventory;
};

TProductStockCommands& ProductStockCommands();

} // namespace Clientdictionaries
