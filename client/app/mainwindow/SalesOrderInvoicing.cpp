/*
 * Gives an order window its invoicing: a list of the order's invoices and two ways to make a new
 * one, from an order object or from a stored order's id. The factory at the end makes one object
 * per window, and both ways of making an invoice pass through Run, which gathers the dialog, the
 * settings and the edit callback. The widgets are made with Qt parents, which delete them, so the
 * object holds plain references and pointers to them.
 */
#include "client/app/mainwindow/SalesOrderInvoicing.h"

#include "client/sales/groups/GroupedInvoices.h"
#include "client/sales/groups/InvoiceGroupFrame.h"
#include "client/sales/groups/InvoiceGroupWnd.h"
#include "client/sales/groups/NewGrouppedInvoiceWnd.h"
#include "shared/companysettings/MySettings.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Clientapp {

namespace {

class TSalesOrderInvoicing : public Clientwarehouse::TOrderInvoicing
{
public:
    TSalesOrderInvoicing(QWidget& window, Clientcommons::TServerConnection& connection,
                         Companysettings::TMySettings& settings, TEditNewInvoice edit)
        : FWindow(window), FConnection(connection), FSettings(settings), FEdit(std::move(edit)),
          FDialog(*new Clientsales::TNewGrouppedInvoiceWnd(&window))
    {
    }

    QWidget& InvoiceList(QWidget& parent, std::function<void()> addInvoice) override
    {
        // Until this has run FList is null, and ListInvoices and ApplyTexts do nothing.
        FList = new Clientsales::TInvoiceGroupFrame(FConnection, &parent);
        FList->OnAddNewInvoice = [addInvoice = std::move(addInvoice)](Clientsales::TInvoiceGroupFrame&) {
            addInvoice();
        };
        return *FList;
    }

    void ListInvoices(std::uint32_t orderId) override
    {
        if (FList == nullptr)
            return;
        FList->SetParentId(orderId);
        FList->Reload();
    }

    void ApplyTexts() override
    {
        if (FList != nullptr)
            FList->ApplyTexts();
    }

    std::uint32_t NewInvoice(Clientcommons::TObjectStore& store,
                             const Gxdataspace::TStockManagingDocument& order) override
    {
        return Clientsales::NewInvoiceInGroup(Run(), store, order);
    }

    std::uint32_t NewInvoiceOfStored(std::uint32_t orderId) override
    {
        // Made on the first stored order and kept for the next ones.
        if (FGroupWnd == nullptr)
            FGroupWnd = new Clientsales::TInvoiceGroupWnd(FConnection, &FWindow);
        return Clientsales::NewInvoiceInGroup(Run(), FConnection, orderId, FGroupWnd);
    }

private:
    Clientsales::TGroupedInvoiceRun Run()
    {
        // The settings are read anew for each invoice, so a change applies to the next one. A
        // negative InvoiceType becomes 0 before the cast, which would otherwise turn -1 into
        // 4294967295. The callback holds this, so the run must not outlive the object.
        return {FDialog, static_cast<std::uint32_t>(std::max(FSettings.InvoiceType, 0)),
                FSettings.StorePaymentInformation,
                [this](Gxdataspace::TSaleDocument& invoice) { return FEdit(invoice, FWindow); }};
    }

    QWidget& FWindow;
    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FSettings;
    TEditNewInvoice FEdit;
    // The window's children, which it deletes.
    Clientsales::TNewGrouppedInvoiceWnd& FDialog;
    Clientsales::TInvoiceGroupFrame* FList = nullptr;
    Clientsales::TInvoiceGroupWnd* FGroupWnd = nullptr;
};

} // namespace

Clientwarehouse::TMakeOrderInvoicing SalesOrderInvoicing(Clientcommons::TServerConnection& connection,
                                                        Companysettings::TMySettings& settings, TEditNewInvoice edit)
{
    return [&connection, &settings, edit = std::move(edit)](QWidget& window) {
        // edit is copied, not moved, because the factory can be called for several windows.
        return std::make_unique<TSalesOrderInvoicing>(window, connection, settings, edit);
    };
}

} // namespace Clientapp
