/*
 * Shows a note's payments in a modal dialog and works straight on the caller's list, so there is
 * no copy to apply or drop at the end. ShowPayments lends the keep flag and the list to the window
 * for one exec(); LoadFromNote then fills the box and the frame. The button handlers change the
 * list through the payments frame, record the change in FModified and call UpdateControls, which
 * works out the sums and the enabling anew. The lent pointers are null outside a showing, so code
 * that can run then has to test them.
 */
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"

#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/sales/frames/PaymentsFrame.h"
#include "client/sales/rules/InvoicePaymentsRules.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/payments/PaymentsListBase.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_NotePaymentsWnd.h" // made by uic from NotePaymentsWnd.ui

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

namespace {

std::string PaymentsAmountText(Velmocommons::Currency amount)
{
    return Velmocommons::CurrencyToLocalText(amount, 2, true);
}

} // namespace

// The note is not known here: FKeep and FPayments stay null until ShowPayments, so nothing in the
// constructor may load or compute. The dialog is handed to the frame twice because the same one
// fills both of its dialog roles.
TNotePaymentsWnd::TNotePaymentsWnd(const std::string& name, Clientsales::TPaymentDialog& dialog, QWidget* parent)
    : TBaseForm(name, parent), FUi(std::make_unique<Ui::TNotePaymentsWnd>())
{
    setObjectName(QString::fromStdString(name));
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->PaymentsFrame->SetPaymentDialogs(&dialog, &dialog);
    FUi->PaymentsFrame->OnDoubleClick = [this](Clientsales::TPaymentsFrame&) {
        Velmocommons::RunGuarded([this] { EditPayment(); });
    };
    // This connection lasts as long as the window, so a selection change can reach UpdateControls
    // while no list is lent; the null test there answers it.
    connect(FUi->PaymentsFrame->PaymentsList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateControls(); });
    // clicked comes from the user's action and not from setChecked, so loading a note or ticking
    // the box from code does not start the clearing step.
    connect(FUi->CBStorePaymentInformation, &QCheckBox::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { KeepRecordsClicked(); }); });
    connect(FUi->BAddPayment, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { AddPayment(); }); });
    connect(FUi->BEditPayment, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { EditPayment(); }); });
    connect(FUi->BDeletePayment, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { DeletePayments(); }); });
    connect(FUi->BFullPayment, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { AddFullPayment(); }); });
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
    resize(640, 400);
}

TNotePaymentsWnd::~TNotePaymentsWnd() = default;

std::string TNotePaymentsWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

// FModified is read into the result before reset's destructor runs, and the destructor leaves it
// alone. Both pointers must be set before LoadFromNote, which uses them without a test.
bool TNotePaymentsWnd::ShowPayments(Datacore::TBooleanProperty& keep, Gxdataspace::TPaymentsListBase& payments)
{
    // Takes the lent pointers back on every way out, an exception from loading or from exec()
    // included. The window outlives the call, so otherwise it would go on pointing at objects of a
    // caller that may be gone.
    struct TReset
    {
        TNotePaymentsWnd& window;
        ~TReset()
        {
            window.FKeep = nullptr;
            window.FPayments = nullptr;
        }
    } const reset{*this};
    FKeep = &keep;
    FPayments = &payments;
    LoadFromNote();
    exec();
    return FModified;
}

// exec() brings the window up after LoadFromNote has run, so a showing starts as unchanged,
// whatever the last one left in the flag.
void TNotePaymentsWnd::showEvent(QShowEvent* event)
{
    FModified = false;
    TBaseForm::showEvent(event);
}

// QDialog's accept() and reject() both end here. FKeep is still set at this point because
// ShowPayments clears it after exec() has returned; the null test covers a call outside a showing.
// This is also where a tick set by EnsureStoreChecked reaches the note's flag.
void TNotePaymentsWnd::done(int result)
{
    // Closing by any means keeps the box's state; nothing else is taken back.
    if (FKeep != nullptr) {
        FKeep->SetValue(FUi->CBStorePaymentInformation->isChecked());
    }
    TBaseForm::done(result);
}

// SetPayments comes before Reload so that the frame lists this note's payments, and UpdateControls
// comes last because it reads both the box and the frame's selection.
void TNotePaymentsWnd::LoadFromNote()
{
    const QSignalBlocker blocker(FUi->CBStorePaymentInformation);
    FUi->CBStorePaymentInformation->setChecked(FKeep->GetValue());
    FUi->PaymentsFrame->SetPayments(FPayments);
    FUi->PaymentsFrame->Reload();
    UpdateControls();
}

void TNotePaymentsWnd::UpdateControls()
{
    if (FPayments == nullptr) {
        return;
    }
    const Gxdataspace::TPaymentsListBase& payments = *FPayments;
    const Velmocommons::Currency remaining = payments.GetAmountDue();
    // The rule sees the box as it stands on screen, not the note's flag, which may lag behind it
    // until the window closes.
    const TNotePaymentsControls controls = NotePaymentsControls(
        FUi->CBStorePaymentInformation->isChecked(), FUi->PaymentsFrame->GetSelectedCount(), remaining);
    // The element type is spelled out because the pointers are of different widget classes and
    // have QWidget as their common base.
    for (QWidget* part : std::initializer_list<QWidget*>{FUi->PaymentsFrame, FUi->BAddPayment, FUi->LPaidAmount,
                                                          FUi->LRemainingAmount}) {
        part->setEnabled(controls.payments);
    }
    FUi->BEditPayment->setEnabled(controls.editPayment);
    FUi->BDeletePayment->setEnabled(controls.deletePayments);
    FUi->BFullPayment->setEnabled(controls.fullPayment);
    // A currency id that is not in the cache gives null; sign and iso are then empty and the sums
    // are shown with the amount text alone.
    const Gxdataspace::TCurrency* currency =
        Gxdataspace::Currencies().FindById(payments.GetDocument()->Header<"base_currency">().GetValue());
    const std::string sign = currency != nullptr ? currency->Prop<"sign">().GetValue() : std::string();
    const std::string iso = currency != nullptr ? currency->Prop<"iso">().GetValue() : std::string();
    FUi->LPaidAmount->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        ShellSection(), "PaidAmount",
        Clientsales::PaymentSumText(PaymentsAmountText(payments.GetPaidAmount()), sign, iso))));
    FUi->LRemainingAmount->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        ShellSection(), "RemainingAmount", Clientsales::PaymentSumText(PaymentsAmountText(remaining), sign, iso))));
}

// The box has already flipped when this runs, so ticked is the new state. If the user declines the
// question, the tick is put back and the method leaves before the flag, the list or FModified is
// touched.
void TNotePaymentsWnd::KeepRecordsClicked()
{
    const bool ticked = FUi->CBStorePaymentInformation->isChecked();
    Datacore::TBooleanProperty& keep = *FKeep;
    const Clientsales::TKeepRecordsStep step =
        Clientsales::KeepRecordsClicked(ticked, keep.GetValue(), FUi->PaymentsFrame->GetItemCount() > 0);
    if (step == Clientsales::TKeepRecordsStep::AskThenClear &&
        !Velmocommons::ConfirmDeleteMsg(Text("DeletePaymentInformationPrompt"))) {
        const QSignalBlocker blocker(FUi->CBStorePaymentInformation);
        FUi->CBStorePaymentInformation->setChecked(true);
        return;
    }
    keep.SetValue(ticked);
    FPayments->MarkAllDeletedOrRemove();
    FUi->PaymentsFrame->Refresh();
    FModified = true;
    UpdateControls();
}

// Sets the box alone; the note's flag follows in done().
void TNotePaymentsWnd::EnsureStoreChecked()
{
    const QSignalBlocker blocker(FUi->CBStorePaymentInformation);
    FUi->CBStorePaymentInformation->setChecked(true);
}

void TNotePaymentsWnd::AddPayment()
{
    // The dialog starts from the amount still due: with 100.00 to pay and 40.00 paid it proposes
    // 60.00. A cancelled dialog returns false and leaves FModified and the box as they were.
    if (FUi->PaymentsFrame->AddPaymentWithDialog(FPayments->GetAmountDue(), false,
                                                 Gxdataspace::PaymentFormNone)) {
        FModified = true;
        EnsureStoreChecked();
    }
    UpdateControls();
}

// No dialog and so no cancel: the frame call gives no result to test, and the note counts as
// changed at once.
void TNotePaymentsWnd::AddFullPayment()
{
    FUi->PaymentsFrame->AddFullPayment(FPayments->GetAmountDue(), false, Gxdataspace::PaymentFormNone);
    FModified = true;
    EnsureStoreChecked();
    UpdateControls();
}

// A double click comes here too, without passing the edit button's enabling, so the frame's result
// decides whether anything changed.
void TNotePaymentsWnd::EditPayment()
{
    if (FUi->PaymentsFrame->EditSelectedPayment()) {
        FModified = true;
        UpdateControls();
    }
}

void TNotePaymentsWnd::DeletePayments()
{
    // The count is tested first, so no question appears when nothing is selected.
    if (FUi->PaymentsFrame->GetSelectedCount() == 0 || !Velmocommons::ConfirmDeleteMsg(Text("PaymentDeletePrompt"))) {
        return;
    }
    FUi->PaymentsFrame->DeleteSelectedPayments();
    FModified = true;
    UpdateControls();
}

} // namespace Clientaccountingdocs
