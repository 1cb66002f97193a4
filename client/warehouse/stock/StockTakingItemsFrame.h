#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

class QPushButton;

namespace Gxdataspace {
class TStockTaking;
class TStockTakingItemsList;
} // namespace Gxdataspace

// The counted rows of a stocktaking: a check column, the product's name, EAN and unit, the book
// quantity, the counted quantity the user types and the difference, which follows each typed
// count at once. Rows come from the stock items pick (several at a time; a stock item already
// listed when the pick started is not added again); checked rows move up or down or are deleted
// after a question; Sort orders the rows by product name in the user's collation by exchanging
// their contents, so the saved list follows. Once the stocktaking is finalised the counts are
// read-only and no row is added or deleted. Section STOCKTAKINGITEMSFRAME. GUI thread only; server
// errors of a pick propagate to the window's handler.
namespace Clientwarehouse {

class TStockItemsPickWnd;

class TStockTakingItemsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    enum TColumn { CheckColumn, NameColumn, EanColumn, UnitColumn, StockColumn, ActualColumn, DifferenceColumn };

    explicit TStockTakingItemsFrame(TStockItemsPickWnd& pickWindow, QWidget* parent = nullptr);

    QPushButton* BUp = nullptr;
    QPushButton* BDown = nullptr;
    QPushButton* BDelete = nullptr;
    QPushButton* BSort = nullptr;
    QPushButton* BInventory = nullptr;

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;

    void ApplyTexts();
    void PickStockItems();
    // Asks first; the rows by product name.
    void SortByName();
    // Without the question: the order the sort reaches.
    void SortRowsByName();
    void UpdateButtons();

protected:
    bool CanAddObject(TObject& picked) override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TStockTakingItemsList* Items() const;
    const Gxdataspace::TStockTaking* StockTaking() const;
    void ShowDifference(TItem& item);

    TStockItemsPickWnd& FPickWindow;
    // The rows the list held when the running pick started.
    int FCountAtPickStart = 0;
};

} // namespace Clientwarehouse
