/*
 * Takes one payment through a modal dialog. Edit loads the payment into the controls, waits in
 * exec and copies the controls back after an accepted close. SaveClicked stands before accept and
 * lets the dialog close only on an amount that can be read, which is what allows ApplyPayment to
 * use the parsed value unchecked. FExtended decides whether the mode and the two flags take part,
 * and FBusy keeps the flag boxes quiet while code sets them.
 */
#include "client/accountingdocs/paymentdocs/PaymentWnd.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_PaymentWnd.h" // made by uic from PaymentWnd.ui

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

namespace {

// A free function of the flag, because the base class needs the section name before FExtended is
// initialised.
const char* SectionOf(bool extended)
{
    return extended ? "PAYMENTWNDEX" : "PAYMENTWND";
}

} // namespace

TPaymentWnd::TPaymentWnd(bool extended, QWidget* parent)
    : TBaseForm(SectionOf(extended), parent), FUi(std::make_unique<Ui::TPaymentWnd>()), FExtended(extended)
{
    setObjectName(extended ? QStringLiteral("PaymentWndEx") : QStringLiteral("PaymentWnd"));
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    for (QWidget* part : std::initializer_list<QWidget*>{FUi->LPaymentMode, FUi->PaymentModeFrame2, FUi->CBOnInvoice,
                                                          FUi->CBDownpayment, FUi->LOnInvoiceNotice,
                                                          FUi->LDownpaymentNotice}) {
        part->setVisible(extended);
    }
    // The date a payment came in is often not the day it is entered.
    FUi->DateFrame->SetEditable(true);
    connect(FUi->BSave, &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->CBDownpayment, &QCheckBox::toggled, this, [this] { SetFlags(true); });
    connect(FUi->CBOnInvoice, &QCheckBox::toggled, this, [this] { SetFlags(false); });
    Velmocommons::GTL_UpdateMe(*this);
}

TPaymentWnd::~TPaymentWnd() = default;

bool TPaymentWnd::Edit(Gxdataspace::TPayment& payment)
{
    LoadPayment(payment);
    if (exec() != QDialog::Accepted) {
        return false;
    }
    ApplyPayment(payment);
    return true;
}

void TPaymentWnd::LoadPayment(const Gxdataspace::TPayment& payment)
{
    // The boxes are set one after the other, so in between the pair mixes this payment's flag with
    // the one left from the payment shown before. FBusy keeps SetFlags from correcting that
    // passing state.
    FBusy = true;
    FUi->DateFrame->SetDate(payment.Prop<"date">().GetValue());
    FUi->EAmount->setText(Velmocommons::ToQString(
        Velmocommons::CurrencyToLocalText(payment.Prop<"amount">().GetValue(), 2, true)));
    FUi->MRemarks->setPlainText(Velmocommons::ToQString(payment.Prop<"remarks">().GetValue()));
    if (FExtended) {
        FUi->PaymentModeFrame2->SelectValue(static_cast<std::int32_t>(payment.Prop<"payment_mode">().GetValue()));
        FUi->CBOnInvoice->setChecked(payment.Prop<"on_invoice">().GetValue());
        FUi->CBDownpayment->setChecked(payment.Prop<"downpayment">().GetValue());
    }
    FBusy = false;
}

void TPaymentWnd::ApplyPayment(Gxdataspace::TPayment& payment) const
{
    payment.Prop<"date">().SetValue(FUi->DateFrame->GetDate());
    // Dereferences the optional unchecked, so the amount text must be readable here; in Edit,
    // SaveClicked has already refused a text that is not.
    payment.Prop<"amount">().SetValue(*ReadTypedAmount(Velmocommons::ToStdString(FUi->EAmount->text())));
    payment.Prop<"remarks">().SetValue(
        Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->MRemarks->toPlainText())));
    // The simple form leaves the payment's mode and flags as they are, since LoadPayment did not
    // put them into its hidden controls.
    if (FExtended) {
        payment.Prop<"payment_mode">().SetValue(static_cast<std::uint32_t>(FUi->PaymentModeFrame2->GetSelectedValue()));
        payment.Prop<"on_invoice">().SetValue(FUi->CBOnInvoice->isChecked());
        payment.Prop<"downpayment">().SetValue(FUi->CBDownpayment->isChecked());
    }
}

void TPaymentWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    FUi->EAmount->setFocus();
    FUi->EAmount->selectAll();
}

void TPaymentWnd::SaveClicked()
{
    if (!ReadTypedAmount(Velmocommons::ToStdString(FUi->EAmount->text()))) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(SectionOf(FExtended), "ErrorAmount"));
        FUi->EAmount->setFocus();
        FUi->EAmount->selectAll();
        return;
    }
    accept();
}

// The pair alone does not tell what was clicked: {false, true} comes from ticking the down payment
// and also from unticking the invoice box under a ticked down payment. The argument picks the rule
// for the box that changed.
void TPaymentWnd::SetFlags(bool downpaymentChanged)
{
    if (FBusy) {
        return;
    }
    const TKsefPaymentFlags typed{FUi->CBOnInvoice->isChecked(), FUi->CBDownpayment->isChecked()};
    const TKsefPaymentFlags shown = downpaymentChanged ? AfterDownpaymentSet(typed) : AfterOnInvoiceSet(typed);
    // setChecked emits toggled at once when the state changes, so without FBusy the first call
    // would come back in here with the pair half updated.
    FBusy = true;
    FUi->CBOnInvoice->setChecked(shown.onInvoice);
    FUi->CBDownpayment->setChecked(shown.downpayment);
    FBusy = false;
}

} // namespace Clientaccountingdocs
