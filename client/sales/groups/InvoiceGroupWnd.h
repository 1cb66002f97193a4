#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class TInvoiceGroupWnd;
} // namespace Ui

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

// The invoices of one order's group in a modal window, laid out by InvoiceGroupWnd.ui around the
// group frame (section INVOICEGROUPWND); the frame's "create new invoice" closes it with OK, which
// asks the caller for a new invoice in this group. Made once and kept. GUI thread only; the group
// query's errors pass on to the caller.
namespace Clientsales {

class TInvoiceGroupFrame;

class TInvoiceGroupWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TInvoiceGroupWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TInvoiceGroupWnd() override;

    // Lists the order's invoices, captioned with its number, and shows the window modally; true
    // when the user asked for a new invoice in the group.
    bool ShowGroup(std::uint32_t orderId, const std::string& orderNumber);
    TInvoiceGroupFrame& GroupFrame() const { return *FFrame; }

    void OnShellLoaded() override;

private:
    void ShowCaption();

    std::unique_ptr<Ui::TInvoiceGroupWnd> FUi;
    TInvoiceGroupFrame* FFrame = nullptr;
    std::string FOrderNumber;
};

} // namespace Clientsales
