#pragma once

#include "client/accountingdocs/rules/OverduePickRules.h"
#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;

// The window from which a reminder's and an interest note's records are picked: the sales
// documents of one period of issue with their payment columns, filtered by customer, currency and
// VAT number, and by the status box either to the unpaid documents after their due date (mode
// Unpaid, "only unpaid") or to those paid after it (mode PaidLate). The fiscal receipt column shows
// check images, the paid and remaining cells of a document without payment information "-". The
// records frames set the mode and the recipient's name or VAT number before each pick; a VAT number
// filters by its letters and digits. One instance serves the program; the filters and the box stay
// between uses, the query runs anew on each. Server errors propagate. GUI thread only.
namespace Clientaccountingdocs {

struct TPickedDocument
{
    std::uint32_t id = 0;
    // The document's object type.
    std::uint16_t objectType = 0;
};

class TOverdueInvoicesPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TOverdueInvoicesPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    void SetMode(TOverduePickMode mode);
    TOverduePickMode Mode() const { return FMode; }
    // Trimmed; the empty text clears the filter. Runs no query.
    void SetVatNumberFilter(const std::string& text);
    void SetCustomerFilter(const std::string& name);
    const std::vector<std::string>& Parameters() const { return FParameters; }
    QCheckBox& StatusBox() const { return *FStatusBox; }
    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }

    void PrepareQuery() override;
    void OnShellLoaded() override;
    // Shows the window in a dialog over the caller, with several rows to choose; the chosen
    // documents in the list's order, none when cancelled.
    std::vector<TPickedDocument> PickDocuments(QWidget& caller);

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void SetQueryParameters();
    void Requery();
    void UpdateStatusCaption();
    void SetTextFilter(const char* name, const QString& text);

    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    QCheckBox* FStatusBox = nullptr;
    TOverduePickMode FMode = TOverduePickMode::Unpaid;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
