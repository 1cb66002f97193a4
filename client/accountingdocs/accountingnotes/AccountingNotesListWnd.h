#pragma once

#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

// The saved accounting notes of one period of issue with their recipient, debits, credits and,
// with the payment information switch, their payment state: overdue notes in red, "-" in the
// payment cells of a note that keeps no payments and "n/a" for no due date. Filters of the
// recipient, the rows' titles and the VAT ID (its letters and digits); new and cloned notes in the
// note window; the selected notes made fully paid in one request; the notes themselves printed
// as original, copy or both, or as the print window says (range and headers), a note with missing
// data skipped and told once. GUI thread only; the
// server's errors propagate to the command that ran.
namespace Clientinvoicelists {
class TInvoicesListPaymentsWnd;
} // namespace Clientinvoicelists

namespace Clientaccountingdocs {

class TAccountingNotesPrinter;
class TPrintAccountingNotesWnd;

class TAccountingNotesListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the note window, kept by the caller; settings: the caller's.
    TAccountingNotesListWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                            Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TAccountingNotesListWnd() override;

    // Makes, edits and saves a new note; its id, 0 when nothing was saved. Null: New is disabled.
    std::function<std::uint32_t()> NewNote;
    // Edits and saves a copy of the note of the id; the copy's id, 0 when nothing was saved. Null:
    // Clone is disabled.
    std::function<std::uint32_t(std::uint32_t id)> CloneNote;
    // Stores the user's settings on the server after the view options changed; null: kept here.
    std::function<bool(std::string& error)> SaveCustomSettings;

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }
    // The advanced view's period, in the side panel.
    Listcontrols::TPanelPeriodFilterWnd& AdvancedPeriodFilter() const { return *FAdvancedPeriodFrame->GetFilterWnd(); }
    void ApplyXDIMode(int mode) override;
    void PrepareQuery() override;
    void OnShellLoaded() override;
    void UpdateActions() override;
    // Prints the selected notes (or all shown) with the headers (1 original, 2 copy, 3 both); how
    // many went to the printer.
    int PrintDocuments(int headers, bool selectedOnly = true);
    // Prints as the print window's range and headers say, once it closed with Print; Cancel prints
    // nothing. The window keeps its choice for the next run.
    int AdvancedPrintDocuments();
    TPrintAccountingNotesWnd& PrintWindow() const { return *FPrintWnd; }
    // The payment view options placed under View...; on OK the list is asked again with them and
    // the user's settings are stored.
    void ShowViewOptions();
    Clientinvoicelists::TInvoicesListPaymentsWnd& ViewOptionsWindow() const { return *FPaymentsWnd; }
    void MakeFullyPaid();
    // The text a cell shows in place of its value: "-" and "n/a" where they stand, else text.
    QString CellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) const;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void SetQueryParameters();
    // The first and last issue dates of the saved notes give both period filters their years.
    void SetDocumentsDateRange();
    void PeriodChanged();
    void ShowCaption();
    void ShowSavedNote(std::uint32_t id);
    bool DrawCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t column, const QString& text) const;

    Clientsettings::TMySettings& FSettings;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    Listcontrols::TPanelPeriodFilterFrame* FAdvancedPeriodFrame = nullptr;
    // The view the filters were bound for (0 simple, 1 advanced), once ApplyXDIMode ran.
    std::optional<int> FFilterMode;
    std::unique_ptr<TAccountingNotesPrinter> FPrinter;
    // Owned by the window as its child.
    TPrintAccountingNotesWnd* FPrintWnd;
    Clientinvoicelists::TInvoicesListPaymentsWnd* FPaymentsWnd;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
