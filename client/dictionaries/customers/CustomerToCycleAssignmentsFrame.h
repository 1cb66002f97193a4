#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <memory>

namespace Ui {
class TCustomerToCycleAssignmentsFrame;
} // namespace Ui

// The ordered purchasers of a cyclic invoice: customers picked, several at once, in the customers
// pick window (on names and purchasers), moved, deleted and sorted by name in the user's locale by
// exchanges that carry the check marks along. The order of the rows is the order in which the
// cycle issues its documents. Checked rows are yellow, odd ones a little darker. Section
// CUSTOMERTOCYCLEASSIGNMENTSFRAME. The row of the pick and the other buttons and the note on the
// order below the grid (CustomerToCycleAssignmentsFrame.ui) are its own; tests find them by name
// (SBPick, BSort, BUp, BDown, BDelete, LOrderInformation). GUI thread only.
namespace Clientdictionaries {

class TCustomersPickWnd;

class TCustomerToCycleAssignmentsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int NameColumn = 1;
    static constexpr int AddressColumn = 2;
    static constexpr int NipColumn = 3;

    // pick: kept by the caller for the frame's life.
    explicit TCustomerToCycleAssignmentsFrame(TCustomersPickWnd& pick, QWidget* parent = nullptr);
    ~TCustomerToCycleAssignmentsFrame() override;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    void RefreshItems() override;
    void UpdateButtons();
    void SortByName();

protected:
    void AssignPickedObject(TObject& picked, TObject& newItem) override;

private:
    std::unique_ptr<Ui::TCustomerToCycleAssignmentsFrame> FUi;
    TCustomersPickWnd& FPick;
};

} // namespace Clientdictionaries
