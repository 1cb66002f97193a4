#pragma once

#include "shared/datacore/requests/SelectQuery.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TInvoiceGroupFrame;
} // namespace Ui

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Velmocommons {
class TSelectResultFrame;
} // namespace Velmocommons

// The invoices issued for one order (query 100): number (a duplicate's marked so), kind, date,
// amounts, currency and scope; a refresh button, and a button asking the owner for a new invoice in
// the group, shown when the owner wants it and enabled for users who may change the invoicing.
// Laid out by InvoiceGroupFrame.ui, its buttons stay its own; tests find them by name. Section
// INVOICEGROUPFRAME. GUI thread only; the query's errors propagate to the caller.
namespace Clientsales {

class TInvoiceGroupFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInvoiceGroupFrame(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TInvoiceGroupFrame() override;

    std::function<void(TInvoiceGroupFrame&)> OnAddNewInvoice;

    // The order whose invoices are listed; 0 lists none.
    void SetParentId(std::uint32_t orderId) { FOrderId = orderId; }
    void SetAddButtonVisible(bool visible);
    // Runs the query and shows its rows.
    void Reload();
    void ApplyTexts();

    Velmocommons::TSelectResultFrame& Frame() const { return *FFrame; }

private:
    void UpdateAddButton();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TInvoiceGroupFrame> FUi;
    Velmocommons::TSelectResultFrame* FFrame = nullptr;
    Datacore::TSelectQuery FQuery;
    std::vector<std::string> FParameters;
    std::uint32_t FOrderId = 0;
    bool FAddButtonVisible = true;
};

} // namespace Clientsales
