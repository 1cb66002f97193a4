/*
 * Extends the declared items frame with a line of debit and credit totals and with the keyboard
 * handlers of the grid. The rows belong to the list object the window hands in; the frame reaches
 * the note through that list, so each path here allows for there being no list. Remarks are passed
 * on to the window through OnEditRemarks.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

TAccountingNoteRecordsFrame::TAccountingNoteRecordsFrame(QWidget* parent)
    : TDeclaredItemsFrame(AccountingNoteRecordsSpec(), parent), LAmounts(new QLabel(this))
{
    LAmounts->setObjectName(QStringLiteral("LAmounts"));
    // The label exists only once the base is built, so it joins the base's layout here, below what
    // the base has already placed there.
    FrameLayout().addWidget(LAmounts);
    Listcontrols::TSmartListView& list = ListView();
    list.OnWantToExit = [this](QObject&) { BAdd->setFocus(); };
    list.OnWantNewItem = [this](QObject&) {
        // The handler is called from the list's event handling, so a failure while adding a row is
        // dealt with by the guard; the wait cursor ends with the inner scope, also on an
        // exception.
        Velmocommons::RunGuarded([this] {
            const Velmocommons::TWaitCursor wait;
            AddNewObject();
        });
    };
    ApplyTexts();
}

TAccountingNoteRecordsFrame::~TAccountingNoteRecordsFrame()
{
    // Both handlers capture this frame, while the list belongs to the base and is still there
    // after this class's part is gone. Emptying them first keeps a late list event from calling
    // into a half-destroyed frame.
    ListView().OnWantToExit = nullptr;
    ListView().OnWantNewItem = nullptr;
}

Gxdataspace::TAccountingNoteRecordsList* TAccountingNoteRecordsFrame::Records() const
{
    return ListAs<Gxdataspace::TAccountingNoteRecordsList>();
}

Gxdataspace::TBasicDocument* TAccountingNoteRecordsFrame::RemarksDocument() const
{
    return Records() != nullptr ? Records()->GetAccountingNote() : nullptr;
}

void TAccountingNoteRecordsFrame::EditRemarks()
{
    // Calling an empty std::function throws, so without a handler from the window the command does
    // nothing.
    if (OnEditRemarks)
        OnEditRemarks();
}

void TAccountingNoteRecordsFrame::UpdateOwnControls()
{
    const Gxdataspace::TAccountingNoteRecordsList* records = Records();
    if (records == nullptr) {
        LAmounts->clear();
        return;
    }
    const Gxdataspace::TAccountingNote* note = records->GetAccountingNote();
    // The totals are shown in the note's base currency, read afresh on each update; a list without
    // a note gives currency 0.
    const std::uint32_t currency = note != nullptr ? note->Header<"base_currency">().GetValue() : 0;
    LAmounts->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        Spec().Section, "LAmounts",
        Velmocommons::GTL_StrArgsA(
            Gxdataspace::FormatCurrencyAmount(records->GetDebitTotal(), currency, false, 2),
            Gxdataspace::FormatCurrencyAmount(records->GetCreditTotal(), currency, false, 2)),
        2)));
}

} // namespace Clientaccountingdocs
