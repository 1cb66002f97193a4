#pragma once

#include "client/objectwindows/objectsframe/DeclaredItemsFrame.h"
#include "client/warehouse/rules/SupplyItemColumns.h"

#include <functional>
#include <string>

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TSupplyItemsList;
} // namespace Gxdataspace

// The rows of a supply as its declaration shows them (SupplyItemsSpec), the stock marks red once
// the stock check found a row short. "Add..." picks stock-managed products, several at a time,
// each a row of quantity 1; the rows then look up their stock items and a row without a price takes
// the stock's. "Receive and return" asks the owner to receive (mode 2) or return (mode 4) goods.
// Its buttons come from the declaration and stay its own; tests find them by name. GUI thread only;
// server errors propagate to the window's handler.
namespace Clientwarehouse {

class TSupplyItemsFrame : public Velmocommons::TDeclaredItemsFrame
{
    Q_OBJECT

public:
    using enum TSupplyItemColumns::TColumn;

    explicit TSupplyItemsFrame(Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent = nullptr);
    ~TSupplyItemsFrame() override;

    // The receipt (2) or return (4) the owner carries out.
    std::function<void(TSupplyItemsFrame&, int mode)> OnAcceptOrReturn;
    // Before the pick opens: the owner writes its controls back and names the supplier, whose
    // products the pick shows (empty: every supplier's).
    std::function<std::string(TSupplyItemsFrame&)> OnBeforePick;

protected:
    void PickRows() override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    Gxdataspace::TSupplyItemsList* Items() const;

    Clientdictionaries::TProductsPickWnd& FPickWindow;
};

} // namespace Clientwarehouse
