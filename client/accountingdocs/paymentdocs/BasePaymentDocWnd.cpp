/*
 * Edits one payment document through an ordered set of bindings between its data and the shared
 * controls. The document may belong to an invoice, handed in with it or loaded here from its link,
 * and that parent decides which controls are enabled, where amount and currency come from and who
 * owns the document. While there is a parent, a snapshot is kept from the opening and renewed
 * after each output step that printed, so that a discard can put the values back.
 * BindSharedControls has to run before a document is shown, as the other methods use its controls
 * without testing them.
 */
#include "client/accountingdocs/paymentdocs/BasePaymentDocWnd.h"

#include "client/accountingdocs/rules/PaymentDocumentRules.h"
#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/paymentdocs/StoredParent.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace Clientaccountingdocs {

namespace {

QString AmountText(Velmocommons::Currency amount)
{
    return Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

// Passes a text through unchanged; the agreement binding uses it in both directions, so spaces are
// neither trimmed nor added.
std::string AsTyped(const std::string& text)
{
    return text;
}

} // namespace

// The currency window is kept by reference and used later, when BindSharedControls makes the
// currency frame, so it must outlive this window.
TBasePaymentDocWnd::TBasePaymentDocWnd(const char* section, Protocol::TDocumentKind kind,
                                       Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TDocumentEditorBase(
          {.section = section,
           .paper = Clientcommons::KindPaper(kind),
           // A cash slip or transfer form is saved as a PDF, plain or signed; it is not sent by e-mail.
           .outputs = Clientdocuments::TDocumentOutputs::NoEmail,
           .enterSaves = true},
          connection, settings, parent),
      FCurrencies(currencies)
{
}

TBasePaymentDocWnd::~TBasePaymentDocWnd() = default;

// Can be null while no document is open. Methods that may run at such a time, such as
// UpdateControls and done, test the result; the show and take steps rely on a document.
Gxdataspace::TPaymentDocument* TBasePaymentDocWnd::Payment() const
{
    return DocumentAs<Gxdataspace::TPaymentDocument>();
}

// Meant to run once per window: a second call would add another currency frame and bind every
// control again.
void TBasePaymentDocWnd::BindSharedControls(const TSharedControls& controls)
{
    FShared = controls;
    FCurrencyFrame = new Clientdictionaries::TCurrencyFrame(FCurrencies, controls.amount->parentWidget());
    FCurrencyFrame->setObjectName(QStringLiteral("CurrencyFrame"));
    controls.currencyPlace->addWidget(FCurrencyFrame);
    // The invoice's amount and currency are filled in first, then UpdateControls enables or
    // disables their fields to match the box.
    connect(controls.amountFromParent, &QCheckBox::toggled, this, [this] {
        AmountFromParentChanged();
        UpdateControls();
    });
    using Gxdataspace::TPaymentDocument;
    // Taken in this order: whether the amount comes from the invoice decides what the currency and
    // the amount set.
    FPaymentBindings.Bind(
        [this](const TPaymentDocument& payment) {
            // Without a parent the box shows unticked whatever the document stores, since there is
            // no invoice to take an amount from.
            const bool fromParent = payment.GetParentInvoice() != nullptr &&
                                    payment.GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue();
            // Without the blocker, showing a document would run the toggled handler as if the user
            // had ticked the box, and overwrite fields that the next bindings are about to fill.
            const QSignalBlocker quiet(FShared.amountFromParent);
            FShared.amountFromParent->setChecked(fromParent);
        },
        [this](TPaymentDocument& payment) {
            payment.GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(
                FShared.amountFromParent->isChecked());
        });
    FPaymentBindings.Bind(
        [this](const TPaymentDocument& payment) { FCurrencyFrame->SetCurrencyId(payment.GetCurrency()); },
        [this](TPaymentDocument& payment) { payment.SetCurrency(FCurrencyFrame->CurrencyId()); });
    FPaymentBindings.Bind(
        [this](const TPaymentDocument& payment) { FShared.amount->setText(AmountText(payment.GetAmount())); },
        [this](TPaymentDocument& payment) {
            // A text that is no amount keeps the amount; a checked save refuses it.
            if (const auto amount = ReadTypedAmount(Velmocommons::ToStdString(FShared.amount->text())))
                payment.SetAmount(*amount);
        });
    FPaymentBindings.Bind(
        [this](const TPaymentDocument& payment) {
            FShared.printWithParent->setChecked(payment.GetParentInvoice() != nullptr &&
                                                payment.Header<"print_with_parent">().GetValue());
        },
        [this](TPaymentDocument& payment) {
            payment.Header<"print_with_parent">().SetValue(FShared.printWithParent->isChecked());
        });
    // Shown but not taken back: the serial number belongs to the invoice, so the take step is
    // empty. Without a parent the text is filled with an empty number.
    FPaymentBindings.Bind(
        [this](const TPaymentDocument& payment) {
            const Gxdataspace::TBasicInvoice* parent = payment.GetParentInvoice();
            FShared.attachedTo->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
                ShellSection(), "LAttachedTo",
                parent != nullptr ? parent->Header<"serial_no">().GetValue() : std::string())));
        },
        [](TPaymentDocument&) {});
    // The title is kept as typed.
    HeaderBindings().Bind(controls.agreement, Velmocommons::HeaderProp<"agreement">, &AsTyped, &AsTyped);
}

void TBasePaymentDocWnd::SetEditMode(int mode)
{
    // The document of the last opening went with the invoice that held it.
    FLoadedParent.reset();
    TDocumentEditorBase::SetEditMode(mode);
    // Has to follow the base call: the snapshot copies the document that is open afterwards, not
    // the one from the last opening.
    TakeSnapshot();
}

// On the first showing the parent is resolved before the bindings run, because the boxes, the
// amount and the "attached to" text all depend on it.
void TBasePaymentDocWnd::ShowDocument(bool firstTime)
{
    if (firstTime)
        ResolveParent();
    FPaymentBindings.Show(*Payment());
}

bool TBasePaymentDocWnd::TakeDocument(bool validate)
{
    // Checked before any binding writes, so a refused save leaves the document untouched. Without
    // validation an unreadable amount is no error, and the document keeps the amount it had.
    if (validate && !ReadTypedAmount(Velmocommons::ToStdString(FShared.amount->text()))) {
        Velmocommons::ErrorMsg(Text("ErrorAmount"));
        FShared.amount->setFocus();
        return false;
    }
    Gxdataspace::TPaymentDocument& payment = *Payment();
    FPaymentBindings.Take(payment);
    // A new document in a stored invoice's list names it.
    if (const std::uint32_t parentId = StoredParentId(); parentId != 0 && payment.GetId() == 0)
        LinkToParent(parentId);
    return true;
}

// 0 stands for two cases: no parent at all, and a parent invoice that has no id yet.
std::uint32_t TBasePaymentDocWnd::StoredParentId() const
{
    const Gxdataspace::TBasicInvoice* parent = Payment()->GetParentInvoice();
    return parent != nullptr ? parent->GetBasicInvoiceData()->GetId() : 0;
}

// True for a caller's object whose parent has no id yet, or which has no parent: there is no
// stored invoice under which it could be saved on its own.
bool TBasePaymentDocWnd::SavedWithOwner() const
{
    return EditMode() == Velmocommons::EditModeCallerObject && StoredParentId() == 0;
}

// The inserted mark is cleared before the base runs, so the base's steps already see the document
// without it.
void TBasePaymentDocWnd::AfterInsert(bool closing)
{
    Payment()->SetInserted(false);
    TDocumentEditorBase::AfterInsert(closing);
}

// Does nothing without a snapshot, which is the case for a document without a parent. The snapshot
// itself is kept, so restoring twice gives the same values.
void TBasePaymentDocWnd::RestoreSnapshot()
{
    if (Payment() != nullptr && FSnapshot != nullptr)
        Payment()->AssignValues(*FSnapshot, false, false);
}

void TBasePaymentDocWnd::done(int result)
{
    const Gxdataspace::TPaymentDocument* payment = Payment();
    // Worked out before the base call, from the parent and the print state as they stand when the
    // user leaves the window; the base may change either while closing.
    const bool restores = result != QDialog::Accepted && payment != nullptr &&
                          DiscardRestoresSnapshot(payment->GetParentInvoice() != nullptr, Printed());
    TDocumentEditorBase::done(result);
    // Only a Discard that closed the window gives the document back.
    if (restores && !isVisible())
        RestoreSnapshot();
}

// Runs one output step and renews the snapshot if that step printed, so a later discard goes back
// to the values as printed. If an earlier step printed and this one does not, FPrinted is false
// after the step, no snapshot is taken, and the guard then sets it to true again.
void TBasePaymentDocWnd::RunOutputStep(const std::function<void()>& step)
{
    TDocumentEditorBase::RunOutputStep([this, &step] {
        // Whether this step printed; what printed before counts again after it, also when it raises.
        struct TPrintedBefore
        {
            bool& printed;
            bool before;
            ~TPrintedBefore() { printed = printed || before; }
        } const printedBefore{FPrinted, FPrinted};
        FPrinted = false;
        step();
        if (FPrinted)
            TakeSnapshot();
    });
}

// Returns null when no picker is set or the user picks nobody. Otherwise the caller owns a
// customer freshly loaded for reading.
std::unique_ptr<Gxdataspace::TCustomer> TBasePaymentDocWnd::PickParty()
{
    if (!PickCustomer)
        return nullptr;
    const std::optional<std::uint32_t> picked = PickCustomer(*this);
    if (!picked)
        return nullptr;
    auto customer = std::make_unique<Gxdataspace::TCustomer>();
    customer->SetId(*picked);
    Store().Load(*customer, Clientcommons::TLoadMode::Read);
    return customer;
}

void TBasePaymentDocWnd::UpdateControls()
{
    const Gxdataspace::TPaymentDocument* payment = Payment();
    if (payment == nullptr)
        return;
    // Uses the box as it stands on screen, not the stored switch, so the fields follow a tick at
    // once, before anything is taken into the document.
    const TPaymentDocStates states =
        PaymentDocControlStates(payment->GetParentInvoice() != nullptr, FShared.amountFromParent->isChecked());
    FShared.attachedTo->setEnabled(states.parentControls);
    FShared.printWithParent->setEnabled(states.parentControls);
    FShared.amountFromParent->setEnabled(states.parentControls);
    FShared.amount->setEnabled(states.amountAndCurrency);
    FCurrencyFrame->setEnabled(states.amountAndCurrency);
}

void TBasePaymentDocWnd::AmountFromParentChanged()
{
    Gxdataspace::TPaymentDocument* payment = Payment();
    // A disabled box means that there is no parent to copy from. Unticking copies nothing either:
    // the invoice's values stay in the fields as a starting point for typing.
    if (payment == nullptr || !FShared.amountFromParent->isEnabled() || !FShared.amountFromParent->isChecked())
        return;
    // The invoice's values as they would be taken; the stored switch changes only on save.
    auto& fromParent = payment->GetPaymentDocumentData()->Prop<"amount_from_parent">();
    const bool stored = fromParent.GetValue();
    // GetAmount and GetCurrency depend on this switch, so it is turned on just for the two reads.
    // With 120.00 typed and an invoice of 300.00, ticking the box shows 300.00 while the
    // document's switch still reads off.
    fromParent.SetValue(true);
    FShared.amount->setText(AmountText(payment->GetAmount()));
    FCurrencyFrame->SetCurrencyId(payment->GetCurrency());
    fromParent.SetValue(stored);
}

void TBasePaymentDocWnd::ResolveParent()
{
    Gxdataspace::TPaymentDocument& payment = *Payment();
    // Only a document owned by this window and still without a parent is looked up. One handed in
    // by a caller stays with its owner and is never moved into another invoice.
    if (payment.GetParentInvoice() != nullptr || FOwnedObject.get() != &payment)
        return;
    std::unique_ptr<Gxdataspace::TBasicInvoice> invoice = Clientcommons::LoadLinkedParent(Store(), GetParentLink());
    // If the invoice cannot be loaded or does not accept the document, ownership stays with this
    // window and the document is shown as one without a parent.
    if (invoice == nullptr || !AttachToLoadedParent(*invoice))
        return;
    // The invoice's list owns the document now.
    static_cast<void>(FOwnedObject.release());
    // The loaded invoice is kept for as long as the document is open: destroying it would destroy
    // the document in its list too.
    FLoadedParent = std::move(invoice);
}

// The old snapshot is dropped first, so a document without a parent never keeps one from an
// earlier document.
void TBasePaymentDocWnd::TakeSnapshot()
{
    FSnapshot.reset();
    const Gxdataspace::TPaymentDocument* payment = Payment();
    if (payment == nullptr || payment->GetParentInvoice() == nullptr)
        return;
    // The copy is made by type id, so it has the same class as the document. If the factory
    // returns nothing, there is no snapshot and a discard restores nothing.
    FSnapshot = Datacore::CreateDataObject(payment->GetTypeId(), false);
    if (FSnapshot != nullptr)
        FSnapshot->AssignValues(*payment, false, false);
}

} // namespace Clientaccountingdocs
