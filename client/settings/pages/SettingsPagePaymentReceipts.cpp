/*
 * Builds the cash slips page: the constructor creates the controls in one group box and binds each
 * input to its settings field. A click on the auto-create box runs UpdateControls, which lets the
 * two radio buttons be used only while that box is ticked; disabling them leaves their selection
 * as it was.
 */
#include "client/settings/pages/SettingsPagePaymentReceipts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientsettings {

TSettingsPagePaymentReceipts::TSettingsPagePaymentReceipts(QWidget* parent)
    : TSettingsPage("SettingsPagePaymentReceipts", parent)
{
    QGroupBox* group = Group("GBPaymentReceipt");
    auto* layout = new QVBoxLayout(group);
    QCheckBox* withParent = Check(group, "CBPaymentReceiptPrintWithParent");
    CBPaymentReceiptAutoCreate = Check(group, "CBPaymentReceiptAutoCreate");
    RBPaymentReceiptAutoCreatePaidInCash = Radio(group, "RBPaymentReceiptAutoCreatePaidInCash");
    RBPaymentReceiptAutoCreateAny = Radio(group, "RBPaymentReceiptAutoCreateAny");
    layout->addWidget(withParent);
    layout->addWidget(CBPaymentReceiptAutoCreate);
    for (QRadioButton* radio : {RBPaymentReceiptAutoCreatePaidInCash, RBPaymentReceiptAutoCreateAny}) {
        layout->addWidget(radio);
        layout->setAlignment(radio, Qt::AlignLeft);
        radio->setContentsMargins(20, 0, 0, 0);
    }
    layout->addWidget(Label(group, "LPaymentReceiptNote"));
    Body().addStretch(1);
    BindCheck(withParent, &S::PaymentReceiptPrintWithParent);
    BindCheck(CBPaymentReceiptAutoCreate, &S::PaymentReceiptAutoCreate);
    // The numbers are the values held in PaymentReceiptAutoCreateOption, so renumbering a button
    // would change what settings already stored mean.
    BindRadios({{RBPaymentReceiptAutoCreatePaidInCash, 1}, {RBPaymentReceiptAutoCreateAny, 2}},
               &S::PaymentReceiptAutoCreateOption);
    // Qt emits clicked for the user's own clicks and not for setChecked, so setting the box from
    // code does not come through here.
    connect(CBPaymentReceiptAutoCreate, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

void TSettingsPagePaymentReceipts::UpdateControls()
{
    RBPaymentReceiptAutoCreatePaidInCash->setEnabled(CBPaymentReceiptAutoCreate->isChecked());
    RBPaymentReceiptAutoCreateAny->setEnabled(CBPaymentReceiptAutoCreate->isChecked());
}

} // namespace Clientsettings
