#pragma once

#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"
#include "client/warehouse/rules/StockTakingRules.h"

namespace Gxdataspace {
class TStockTaking;
class TStockTakingItemsList;
} // namespace Gxdataspace

// The counted rows of a stocktaking as its declaration shows them (StockTakingItemsSpec). Rows
// come from the stock items pick (several at a time; a stock item already listed when the pick
// started is not added again). Once the stocktaking is finalised the counts are read-only and no
// row is added or deleted. GUI thread only; server errors of a pick propagate to the window's
// handler.
namespace Clientwarehouse {

class TStockItemsPickWnd;

class TStockTakingItemsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using TColumn = TStockTakingColumns::TColumn;
    using enum TColumn;

    explicit TStockTakingItemsFrame(TStockItemsPickWnd& pickWindow, QWidget* parent = nullptr);

    QAbstractButton* BInventory = nullptr;

protected:
    bool CellsEditable() const override;
    bool RowsChangeable() const override;
    void PickRows() override;
    bool CanAddObject(TObject& picked) override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TStockTakingItemsList* Items() const;
    const Gxdataspace::TStockTaking* StockTaking() const;

    TStockItemsPickWnd& FPickWindow;
    // The rows the list held when the running pick started.
    int FCountAtPickStart = 0;
};

} // namespace Clientwarehouse
