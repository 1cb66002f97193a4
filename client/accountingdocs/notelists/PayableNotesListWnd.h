#pragma once

#include "client/accountingdocs/rules/AccountingNoteListRules.h"
#include "client/commons/numbering/ListBoundsRequests.h"
#include "client/framework/lists/DeclaredListWindow.h"
#include "client/listcontrols/filters/windows/ListMonthFilterWnd.h"
#include "client/listcontrols/filters/windows/PanelPeriodFilterWnd.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

// The lists of the saved notes that are paid like invoices (accounting and interest notes): the
// notes of one period of issue with their recipient and, with the payment information switch,
// their payment state: overdue notes in red, "-" in the payment cells of a note that keeps no
// payments and "n/a" for no due date; new and cloned notes in the note window, the list refreshed
// and the new note selected; the selected notes made fully paid in one request. The subclass
// declares its window (its spec names the own actions ANew, AClone and AMakeFullyPaid and the own
// part PeriodFilter, and may declare the advanced view's AdvancedPeriodFilter) and adds its printing. GUI thread only; the server's errors propagate to the
// command that ran.
namespace Clientaccountingdocs {

// The list's kind of note: its columns of the payment state and what the server counts.
struct TPayableNotesKind
{
    Protocol::TDocumentKind kind;
    Clientcommons::TDocumentsList documents;
    std::uint32_t dueDateColumn;
    std::uint32_t paymentDateColumn;
    std::uint32_t paidColumn;
    std::uint32_t remainingColumn;
    std::uint32_t storesPaymentsColumn;
};

class TPayableNotesListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor: the note window, kept by the caller; settings: the caller's.
    TPayableNotesListWnd(const Velmocommons::TListWindowSpec& spec, const TPayableNotesKind& kind,
                         Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                         Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TPayableNotesListWnd() override;

    // Makes, edits and saves a new note; its id, 0 when nothing was saved. Null: New is disabled.
    std::function<std::uint32_t()> NewNote;
    // Edits and saves a copy of the note of the id; the copy's id, 0 when nothing was saved. Null:
    // Clone is disabled.
    std::function<std::uint32_t(std::uint32_t id)> CloneNote;

    Listcontrols::TListPeriodFilterExWnd& PeriodFilter() const { return *FPeriodFrame->GetFilterWnd(); }
    // The advanced view's period in the side panel, of a list that declares the own part
    // AdvancedPeriodFilter (in a "Left" panel); such a list asks for that period there.
    Listcontrols::TPanelPeriodFilterWnd& AdvancedPeriodFilter() const { return *FAdvancedPeriodFrame->GetFilterWnd(); }
    void ApplyXDIMode(int mode) override;
    void PrepareQuery() override;
    void OnShellLoaded() override;
    void UpdateActions() override;
    void MakeFullyPaid();
    // The text a cell shows in place of its value: "-" and "n/a" where they stand, else text.
    QString CellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) const;

protected:
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;
    Clientsettings::TMySettings& Settings() const { return FSettings; }
    // Asks the server again with the settings as they stand now (the payment columns).
    void RefreshWithSettings();

private:
    void SetQueryParameters();
    // The first and last issue dates of the saved notes give the period filters their years.
    void SetDocumentsDateRange();
    void PeriodChanged();
    void ShowCaption();
    void ShowSavedNote(std::uint32_t id);
    bool DrawCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t column, const QString& text) const;
    bool IsOverdueRow(const Datacore::TSelectRecord& record) const;
    TNoteListCell CellOf(const Datacore::TSelectRecord& record, std::uint32_t column) const;

    const TPayableNotesKind FKind;
    Clientsettings::TMySettings& FSettings;
    Listcontrols::TListPeriodFilterExFrame* FPeriodFrame = nullptr;
    Listcontrols::TPanelPeriodFilterFrame* FAdvancedPeriodFrame = nullptr;
    bool FAdvancedView = false;
    std::vector<std::string> FParameters;
    bool FLoading = false;
};

} // namespace Clientaccountingdocs
