#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The stock history of one stock item: its events of a period in the order of recording, changes
// and new stocks above 0 in green, others in red; an event opens in the stock event window, where
// only its description can change, and the list is read again after a save. Set the stock item
// and the product's name with Show. Server errors propagate to the action's handler. Made once and
// kept; GUI thread only.
namespace Clientwarehouse {

class TStockItemEventWnd;

class TStockItemEventsListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // editor: kept by the caller for the program's run.
    TStockItemEventsListWnd(Clientcommons::TServerConnection& connection, TStockItemEventWnd& editor,
                            QWidget* parent = nullptr);

    // Runs the query of the stock item and shows the list modally over parent.
    void Show(QWidget& parent, std::uint32_t stockItemId, const std::string& productName);

    QSize sizeHint() const override;

protected:
    void PrepareView() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
    std::optional<Clientcommons::TDateRange> DocumentsDateRange() override;

private:
    std::uint32_t FStockItemId = 0;
    std::string FProductName;
};

} // namespace Clientwarehouse
