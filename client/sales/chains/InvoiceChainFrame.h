#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <memory>

namespace Ui {
class TInvoiceChainFrame;
} // namespace Ui

// The earlier down-payment invoices a final invoice names, as rows of a number, a KSeF number
// and a date of issue, typed or picked from the saved invoices (each loaded by its own type).
// The up, down and delete buttons follow the selected row; laid out by InvoiceChainFrame.ui beside
// the base frame's Add, they stay the frame's own and tests find them by name. Section
// INVOICECHAINFRAME. GUI thread only.
namespace Clientsales {

class TInvoiceChainFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int SeqNoColumn = 0;
    static constexpr int KsefNoColumn = 1;
    static constexpr int DateColumn = 2;

    explicit TInvoiceChainFrame(QWidget* parent = nullptr);
    ~TInvoiceChainFrame() override;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a chain list is taken; another list leaves the frame without one.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    void RefreshItems() override;
    void UpdateButtons();

protected:
    void AssignPickedObject(TObject& picked, TObject& newItem) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TInvoiceChainFrame> FUi;
};

} // namespace Clientsales
