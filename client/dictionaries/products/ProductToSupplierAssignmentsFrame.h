#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <functional>

// The suppliers of one product, by name, on the product window's suppliers tab: "Add..." picks
// customers among the suppliers in the customers pick window, several at once, and adds one row for
// each that is not a supplier of the product yet (a deleted row does not count); each row has its
// delete button, rows do not move. The product window saves the list with the product. Section
// PRODUCTTOSUPPLIERASSIGNMENTSFRAME. GUI thread only.
namespace Clientdictionaries {

class TCustomersPickWnd;

class TProductToSupplierAssignmentsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int NameColumn = 0;

    explicit TProductToSupplierAssignmentsFrame(QWidget* parent = nullptr);

    // The customers pick window, made at the first pick and kept by the caller; unset: no pick.
    std::function<TCustomersPickWnd&()> Pick;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void OnShellLoaded();

protected:
    bool CanAddObject(TObject& picked) override;
    void AssignPickedObject(TObject& picked, TObject& newItem) override;
};

} // namespace Clientdictionaries
