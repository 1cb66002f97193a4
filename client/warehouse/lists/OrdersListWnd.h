#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"
#include "client/warehouse/orders/OrderInvoicing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The saved drafts, estimates, offers, orders and cancelled orders of a period, filtered by
// purchaser, VAT number (letters and digits only) and products; the progress of their items as a
// picture; unfinished orders whose completion date comes within the chosen days in red (the
// "Completion" dialog sets it and saves the user's settings on the server). Rows open in the order
// window; New makes a document of each status there and Clone copies the selected one; after either
// the list is read again and the saved one selected. "Invoices..." lists the selected order's
// invoices and makes a new one in its group, edited through the order window's invoice editor; the
// list is read again once it is saved. Server errors propagate to the action's handler. Kept by the
// window manager; GUI thread only.
namespace Clientwarehouse {

class TOrderWnd;
class TOrdersListCompletionsWnd;

class TOrdersListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // The settings and the editor are kept by the caller for the program's run; saveCustomSettings
    // stores the user's settings on the server (false with the reason), unset: nothing to store.
    TOrdersListWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                   TOrderWnd& editor, std::function<bool(std::string& error)> saveCustomSettings,
                   QWidget* parent = nullptr);

    QSize sizeHint() const override;
    TOrdersListCompletionsWnd& CompletionsWnd() const { return *FCompletionsWnd; }

    void UpdateActions() override;
    void OnShellLoaded() override;

    // A new document of the status (1 draft, 2 estimate, 4 offer, 8 order) in the order window.
    void NewOrder(std::uint32_t status);
    void CloneSelected();
    void InvoiceSelected();
    void EditCompletions();
    // Whether the record is drawn in red now.
    bool IsRed(const Datacore::TSelectRecord& record, bool selected) const;

protected:
    void PrepareView() override;

private:
    void ShowSaved(std::uint32_t id);
    // The order window's kind of invoicing, made over this window at its first use; null when the
    // order makes no invoices.
    TOrderInvoicing* Invoicing();
    bool DrawCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t column, const QString& text) const;

    Companysettings::TMySettings& FSettings;
    TOrderWnd& FEditor;
    std::function<bool(std::string& error)> FSaveCustomSettings;
    TOrdersListCompletionsWnd* FCompletionsWnd = nullptr;
    std::unique_ptr<TOrderInvoicing> FInvoicing;
};

} // namespace Clientwarehouse
