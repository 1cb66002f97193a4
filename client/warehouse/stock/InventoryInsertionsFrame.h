#pragma once

#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"
#include "client/warehouse/rules/InsertionRules.h"

// The products being put into the stock as their declaration shows them
// (InventoryInsertionsSpec); a row's delete button asks first. Rows come only from the list the
// owner hands in. GUI thread only.
namespace Clientwarehouse {

class TInventoryInsertionsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using TColumn = TInsertionColumns::TColumn;
    using enum TColumn;

    explicit TInventoryInsertionsFrame(QWidget* parent = nullptr);

protected:
    void ItemDeleting(TItem& item, bool& allow) override;
};

} // namespace Clientwarehouse
