/*
 * Builds the payments page from one master check box and a group of controls that depend on it.
 * The constructor binds the boxes to their settings fields, taking the auto-paid ones from a
 * table, and collects everything but the master box in FDependent. UpdateControls then enables or
 * disables that whole list by the master's state.
 */
#include "client/settings/pages/SettingsPagePayments.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace Clientsettings {

namespace {

// Pairs a check box's object name with the settings field it edits, so a new mode needs only a new
// table row.
struct TAutoPaidBox
{
    const char* name;
    bool Companysettings::TMySettings::* setting;
};

using S = Companysettings::TMySettings;

// In the order of the payment modes' codes after the two paid ones.
constexpr TAutoPaidBox AutoPaidBoxes[] = {
    {"CBPaidInCash", &S::PaidInCashAutoPaid},     {"CBAccountSettled", &S::AccountSettledAutoPaid},
    {"CBCash", &S::CashAutoPaid},                 {"CBAccount", &S::AccountAutoPaid},
    {"CBCard", &S::CardAutoPaid},                 {"CBCompensation", &S::CompensationAutoPaid},
    {"CBCashOnDelivery", &S::CashOnDeliveryAutoPaid}, {"CBVoucher", &S::VoucherAutoPaid},
    {"CBCheckque", &S::CheckqueAutoPaid},         {"CBCredit", &S::CreditAutoPaid},
    {"CBOnline", &S::OnlineAutoPaid},             {"CBMobile", &S::MobileAutoPaid},
    {"CBSkip", &S::SkipAutoPaid},
};

} // namespace

TSettingsPagePayments::TSettingsPagePayments(QWidget* parent) : TSettingsPage("SettingsPagePayments", parent)
{
    QGroupBox* group = Group("GBDefaultSettings");
    auto* grid = new QGridLayout(group);
    CBStorePaymentInformation = Check(group, "CBStorePaymentInformation");
    QCheckBox* onInvoice = Check(group, "CBPaymentsOnInvoice");
    QLabel* autoPaid = Label(group, "LAutoPaid");
    grid->addWidget(CBStorePaymentInformation, 0, 0, 1, 2);
    grid->addWidget(onInvoice, 1, 0, 1, 2);
    grid->addWidget(autoPaid, 2, 0, 1, 2);
    BindCheck(CBStorePaymentInformation, &S::StorePaymentInformation);
    BindCheck(onInvoice, &S::PaymentsOnInvoice);
    FDependent = {onInvoice, autoPaid};
    int row = 3;
    int column = 0;
    // Fills two columns from row 3: the first box lands at (3, 0), the second at (3, 1), the third
    // at (4, 0). The row advances only when the column returns to 0, so the 13th box stands alone
    // at (9, 0) with row still 9, and the note goes to row 10.
    for (const TAutoPaidBox& entry : AutoPaidBoxes) {
        QCheckBox* box = Check(group, entry.name);
        BindCheck(box, entry.setting);
        FDependent.push_back(box);
        grid->addWidget(box, row, column);
        column = 1 - column;
        row += column == 0 ? 1 : 0;
    }
    QLabel* note = Label(group, "LAutoPaidNote");
    grid->addWidget(note, row + 1, 0, 1, 2);
    FDependent.push_back(note);
    Body().addStretch(1);
    for (QCheckBox* box : {CBStorePaymentInformation, onInvoice}) {
        connect(box, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    }
}

void TSettingsPagePayments::UpdateControls()
{
    for (QWidget* widget : FDependent) {
        widget->setEnabled(CBStorePaymentInformation->isChecked());
    }
}

} // namespace Clientsettings
