#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <memory>

namespace Ui {
class TSettlementsFrame;
} // namespace Ui

namespace Listcontrols {
class TSmartListEditDialog;
} // namespace Listcontrols

namespace Gxdataspace {
class TSettlementsList;
} // namespace Gxdataspace

// The charges and deductions of an invoice as rows of a reason and an amount, with a tick per row
// for deleting and moving. Leaving a cell writes its row into the settlement and shows it back
// normalised (two decimals, the reason trimmed); an amount that is no number keeps its text and
// is refused when the rows are taken strictly, with the row named, as is a blank reason; the
// refused cell gets the focus; the reason's edit button opens its translations. Section
// SETTLEMENTSFRAME. The row buttons beside the base frame's Add are laid out by SettlementsFrame.ui
// and stay its own; tests find them by name. GUI thread only.
namespace Clientsales {

class TSettlementsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int ReasonColumn = 1;
    static constexpr int AmountColumn = 2;

    explicit TSettlementsFrame(QWidget* parent = nullptr);
    ~TSettlementsFrame() override;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a settlements list is taken; another list leaves the frame without one.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    // The dialog the reason cell's edit button opens on its row; kept by the caller. None: no button.
    void SetReasonTranslations(Listcontrols::TSmartListEditDialog* dialog) { FReasonTranslations = dialog; }

private:
    void CellEdited(TItem& item, int column);
    void FocusCell(TItem& item, int column);

    Listcontrols::TSmartListEditDialog* FReasonTranslations = nullptr;
    std::unique_ptr<Ui::TSettlementsFrame> FUi;
};

} // namespace Clientsales
