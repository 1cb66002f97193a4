#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

// The products being put into the stock as rows: name, EAN, the initial stock and the purchase
// price to type (the price keeps the decimals it was typed with), the value of both, and a delete
// button that asks first. Rows come only from the list the owner hands in; each edited cell goes
// into its row at once and the row's value follows. Section INVENTORYINSERTIONSFRAME. GUI thread.
namespace Clientwarehouse {

class TInventoryInsertionsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    enum TColumn : int { NameColumn, EanColumn, QuantityColumn, PriceColumn, ValueColumn, ActionsColumn };

    explicit TInventoryInsertionsFrame(QWidget* parent = nullptr);

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;

protected:
    void ItemDeleting(TItem& item, bool& allow) override;

private:
    // The edited row is written back and shown again.
    void CellEdited(TItem& item);

    bool FWritingRow = false;
};

} // namespace Clientwarehouse
