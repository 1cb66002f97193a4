/*
 * Shows a one-line account summary and passes clicks on its two buttons to callbacks set by the
 * owner. The text comes from BankAccountsSummary each time ShowAccounts or ShowTemplates is
 * called; the frame keeps no reference to the list, so the owner must call again after a change.
 */
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"

#include "client/dictionaries/accounts/BankAccountRules.h"
#include "client/framework/forms/QtText.h"
#include "ui_BankAccountSelectFrame.h" // made by uic from BankAccountSelectFrame.ui

#include <QLineEdit>
#include <QToolButton>

namespace Clientdictionaries {

TBankAccountSelectFrame::TBankAccountSelectFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TBankAccountSelectFrame>())
{
    FUi->setupUi(this);
    // A summary, not an input: the field takes the buttons' colour.
    QPalette palette = FUi->ENumber->palette();
    // Only this field's palette is changed, through a copy.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    FUi->ENumber->setPalette(palette);
    connect(FUi->SBEdit, &QToolButton::clicked, this, [this] {
        // The callback is looked up at the click, so the owner may set or replace it after
        // construction; an unset one makes the click do nothing.
        if (OnEdit) {
            OnEdit(*this);
        }
    });
    connect(FUi->SBDelete, &QToolButton::clicked, this, [this] {
        if (OnDelete && FDeleteEnabled) {
            OnDelete(*this);
        }
    });
    // The account first, then its buttons, as they stand; the account is always shown.
    setFocusProxy(FUi->ENumber);
}

// Defined here because the unique_ptr needs the complete Ui class, which the header only declares.
TBankAccountSelectFrame::~TBankAccountSelectFrame() = default;

QWidget& TBankAccountSelectFrame::Field() const
{
    return *FUi->ENumber;
}

void TBankAccountSelectFrame::SetButtonsVisible(bool visible)
{
    FUi->SBEdit->setVisible(visible);
    FUi->SBDelete->setVisible(visible);
}

void TBankAccountSelectFrame::SetDeleteEnabled(bool enabled)
{
    // The flag is kept apart from the button, so that UpdateButtons can apply it again after every
    // change of the summary.
    FDeleteEnabled = enabled;
    UpdateButtons();
}

void TBankAccountSelectFrame::ShowAccounts(const Gxdataspace::TBankAccountsList& accounts, bool preferDefault)
{
    FUi->ENumber->setText(Velmocommons::ToQString(BankAccountsSummary(accounts, preferDefault)));
    UpdateButtons();
}

void TBankAccountSelectFrame::ShowTemplates(const Companysettings::TBankAccountTemplates& templates)
{
    FUi->ENumber->setText(Velmocommons::ToQString(BankAccountsSummary(templates)));
    UpdateButtons();
}

void TBankAccountSelectFrame::UpdateButtons()
{
    FUi->SBDelete->setEnabled(FDeleteEnabled);
}

} // namespace Clientdictionaries
