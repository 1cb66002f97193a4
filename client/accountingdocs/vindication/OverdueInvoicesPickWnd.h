#pragma once

#include "client/accountingdocs/rules/OverduePickRules.h"
#include "client/accountingdocs/vindication/DuplicateRowsFilter.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/objectwindows/lists/PeriodListWindow.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;

// The window from which a reminder's and an interest note's records are picked: the sales
// documents of one period of issue with their payment columns, filtered by customer, currency and
// VAT number, duplicates left out (their originals hold the receivables), and by the status box
// either to the unpaid documents after their due date (mode Unpaid, "only unpaid") or to those
// paid after it (mode PaidLate). The fiscal receipt column shows check images, the paid and
// remaining cells of a document without payment information "-". The records frames set the mode
// and the recipient's name or VAT number before each pick; a VAT number filters by its letters
// and digits. One instance serves the program; the filters and the box stay between uses, the
// query runs anew on each. Server errors propagate. GUI thread only.
namespace Clientaccountingdocs {

struct TPickedDocument
{
    std::uint32_t id = 0;
    // The document's object type.
    std::uint16_t objectType = 0;
    // What the list says is left to pay, its corrections netted; none for a document that keeps
    // no payment records.
    std::optional<Velmocommons::Currency> remaining;
};

class TOverdueInvoicesPickWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    explicit TOverdueInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TOverdueInvoicesPickWnd() override;

    void SetMode(TOverduePickMode mode);
    TOverduePickMode Mode() const { return FMode; }
    // Trimmed; the empty text clears the filter. Runs no query.
    void SetVatNumberFilter(const std::string& text);
    void SetCustomerFilter(const std::string& name);
    QCheckBox& StatusBox() const { return *FStatusBox; }

    void OnShellLoaded() override;
    // Shows the window in a dialog over the caller, with several rows to choose; the chosen
    // documents in the list's order, none when cancelled.
    std::vector<TPickedDocument> PickDocuments(QWidget& caller);
    // The connection the picked documents load through.
    using TPeriodListWindow::Connection;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;

private:
    void UpdateStatusCaption();
    void SetTextFilter(const char* name, const QString& text);

    QCheckBox* FStatusBox = nullptr;
    TDuplicateRowsFilter FDuplicates;
    TOverduePickMode FMode = TOverduePickMode::Unpaid;
};

} // namespace Clientaccountingdocs
