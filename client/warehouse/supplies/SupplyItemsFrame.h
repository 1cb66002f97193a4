#pragma once

#include "client/framework/objectsframe/ObjectsFrame.h"

#include <functional>
#include <string>

class QMenu;
class QPushButton;

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TSupplyItemsList;
} // namespace Gxdataspace

// The rows of a supply: a check column, the stock marks (red once the stock check found a row short),
// the product's name and unit, the ordered quantity and the purchase price the user types (the
// price keeps the decimals it was typed with), the value and what was received so far. "Add..."
// picks stock-managed products, several at a time, each a row of quantity 1; the rows then look up
// their stock items and a row without a price takes the stock's. Checked rows move up or down or are
// deleted after a question; Sort orders the rows by name. "Receive and return" asks the owner to
// receive (mode 2) or return (mode 4) goods. Rows stripe white and a shade darker. Section
// SUPPLYITEMSFRAME. GUI thread only; server errors propagate to the window's handler.
namespace Clientwarehouse {

class TSupplyItemsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    enum TColumn { CheckColumn, MarksColumn, NameColumn, UnitColumn, QuantityColumn, PriceColumn, ValueColumn,
                   ReceivedColumn };

    explicit TSupplyItemsFrame(Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent = nullptr);
    ~TSupplyItemsFrame() override;

    QPushButton* BInventory = nullptr;
    QPushButton* BSort = nullptr;
    QPushButton* BUp = nullptr;
    QPushButton* BDown = nullptr;
    QPushButton* BDelete = nullptr;
    QPushButton* BAcceptAndReturn = nullptr;
    QMenu* AcceptAndReturnMenu = nullptr;

    // The receipt (2) or return (4) the owner carries out.
    std::function<void(TSupplyItemsFrame&, int mode)> OnAcceptOrReturn;
    // Before the pick opens: the owner writes its controls back and names the supplier, whose
    // products the pick shows (empty: every supplier's).
    std::function<std::string(TSupplyItemsFrame&)> OnBeforePick;

    // A list of another type detaches the frame.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;

    void ApplyTexts();
    void AddStockProducts();
    // Asks first.
    void SortByName();
    void UpdateButtons();

protected:
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TSupplyItemsList* Items() const;
    void ShowValue(TItem& item);

    Clientdictionaries::TProductsPickWnd& FPickWindow;
};

} // namespace Clientwarehouse
