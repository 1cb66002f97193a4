#pragma once

#include "client/accountingdocs/rules/AccountingNoteListRules.h"
#include "client/objectwindows/lists/PeriodListWindow.h"
#include "shared/protocol/DocumentKinds.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Clientinvoicelists {
class TInvoicesListPaymentsWnd;
} // namespace Clientinvoicelists

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

// The lists of the saved notes that are paid like invoices (accounting and interest notes): the
// notes of one period of issue with their recipient and, with the payment information switch,
// their payment state: overdue notes in red, "-" in the payment cells of a note that keeps no
// payments and "n/a" for no due date; new and cloned notes in the note window, the list refreshed
// and the new note selected; the selected notes made fully paid in one request; the sums of the
// selected notes of one currency under the list; the payment columns chosen under View... The
// subclass declares its window (its declaration names the own actions ANew, AClone, AMakeFullyPaid
// and AView, the button BView and the own part PeriodFilter, and may declare the advanced view's
// AdvancedPeriodFilter) and adds its printing. GUI thread only; the server's errors propagate to the
// command that ran.
namespace Clientaccountingdocs {

// The list's kind of note: its period, what the server counts and its columns of the payment state
// beside the due and payment dates that every kind shares.
struct TPayableNotesKind
{
    Protocol::TDocumentKind kind;
    Velmocommons::TQueryPeriod period;
    std::uint32_t paidColumn;
    std::uint32_t remainingColumn;
    std::uint32_t storesPaymentsColumn;
    std::uint32_t currencyColumn;
};

class TPayableNotesListWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    // kind: constant data that outlives the window; editor: the note window, kept by the caller;
    // settings: the caller's.
    TPayableNotesListWnd(const Velmocommons::TListWindowSpec& spec, const TPayableNotesKind& kind,
                         Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         Velmocommons::TObjectEditor* editor, QWidget* parent = nullptr);
    ~TPayableNotesListWnd() override;

    // Makes, edits and saves a new note; its id, 0 when nothing was saved. Null: New is disabled.
    std::function<std::uint32_t()> NewNote;
    // Edits and saves a copy of the note of the id; the copy's id, 0 when nothing was saved. Null:
    // Clone is disabled.
    std::function<std::uint32_t(std::uint32_t id)> CloneNote;
    // Stores the user's settings on the server after the view options changed; null: kept here.
    std::function<bool(std::string& error)> SaveCustomSettings;

    void UpdateActions() override;
    void MakeFullyPaid();
    // The payment view options placed under View...; on OK the list is asked again with them and
    // the user's settings are stored.
    void ShowViewOptions();
    // The text a cell shows in place of its value: "-" and "n/a" where they stand, else text.
    QString CellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text) const;

protected:
    // The payment columns as the settings say.
    void PrepareView() override;
    std::vector<std::string> QueryParameters(std::string from, std::string to) const override;
    Companysettings::TMySettings& Settings() const { return FSettings; }

private:
    void ShowSavedNote(std::uint32_t id);
    bool DrawCell(QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                  std::uint32_t column, const QString& text) const;
    bool IsOverdueRow(const Datacore::TSelectRecord& record) const;
    TNoteListCell CellOf(const Datacore::TSelectRecord& record, std::uint32_t column) const;

    const TPayableNotesKind& FKind;
    Companysettings::TMySettings& FSettings;
    // A child of the window.
    Clientinvoicelists::TInvoicesListPaymentsWnd* FPaymentsWnd;
};

} // namespace Clientaccountingdocs
